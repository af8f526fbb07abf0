fx/puff count 6 life .4 .55 at 0 .4 0 radius .3 speed 4 6 rise 1 3 brake tumble size 1.2 1.1 0 color #f4ead8
