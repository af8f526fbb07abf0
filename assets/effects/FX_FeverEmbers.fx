fx/flame loop count 9 life 1 1.8 radius 0 .5 rise 3 7 size .7 .5 0 color #fff6a0 #ffc93c #ff7a1f00
fx/spark loop count 6 life 1.4 2.2 radius 0 .6 rise 3 6 size .35 0 color #fff6c0
