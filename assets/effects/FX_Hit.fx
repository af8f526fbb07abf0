fx/burst life .14 tumble size 1 1.7 .6 color #ffffff #fff0a0
fx/streak streak count 5 life .2 .3 speed 10 16 rise -3 9 brake aspect 3 size .3 0 color #fff6c0 #ffb02e
