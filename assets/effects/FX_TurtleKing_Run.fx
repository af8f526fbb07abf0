fx/swirl flat loop at 0 .3 0 size 7.4 spin -700 color #ff5a4ac0
fx/puff loop count 8 life .5 at 0 .3 0 radius 2.4 speed 3 rise 2 tumble size 1.3 0 color #f4ead8
