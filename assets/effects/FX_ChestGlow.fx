ui/glow loop at 0 1.2 0 size 4 glow .8 color #ffe45cc0
fx/spark loop count 6 life 1 at 0 1 0 radius .2 .9 rise 2 3 size 0 .6 0 color #fff6c0
