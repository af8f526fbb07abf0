fx/wave flat life .3 size 1 3.6 color #ffffffc0 #ffffff00
fx/puff count 7 life .4 .6 at 0 .7 0 radius .2 speed 4 6 rise 1 6 brake tumble size 1.4 1.2 0 color #ffffff #e4dcf4
