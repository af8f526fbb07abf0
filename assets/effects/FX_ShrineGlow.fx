fx/runes flat loop size 4.4 spin 25 color #fff0a0d0
ui/glow loop at 0 3.2 0 size 3.4 3.8 3.4 life 2 glow .7 color #ffe45c90
fx/spark loop count 5 life 1.6 at 0 .5 0 radius .8 1.6 rise 1.5 2.2 size 0 .5 0 color #fff6c0
