fx/wave flat life .6 size 2 15 color #fff0a0 #ffb02e00
fx/puff count 14 life .7 1.1 at 0 1.5 0 radius .8 speed 6 10 rise 1 9 brake tumble size 3 2.6 0 color #ffffff #e4dcf4
fx/spark count 14 life .6 1 at 0 2 0 speed 4 10 rise 8 16 gravity 26 size 1 .8 0 color #ffe45c
