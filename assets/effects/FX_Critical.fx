fx/burst life .22 at 0 1.2 0 tumble size 1.8 3.2 1 color #ffffff #ffb02e #ff6a1f
fx/wave flat life .3 size 1 4.5 color #ffb02e #ff6a1f00
fx/streak streak count 9 life .25 .4 at 0 1.2 0 speed 12 20 rise -3 12 brake aspect 3.5 size .4 0 color #fff6c0 #ff6a1f
