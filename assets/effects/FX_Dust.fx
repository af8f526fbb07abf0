fx/puff loop count 7 life .45 at 0 .4 0 radius .5 1.5 speed 2 rise 2 tumble size 1.6 0 color #f4ead8
