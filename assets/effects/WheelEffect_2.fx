fx/swirl flat loop at 0 .55 0 size 3.03 spin -230 color #4fb4ffe0
fx/swirl_inner flat loop at 0 .8 0 size 2.3 spin -340 color #c8f0ffc0
fx/spark loop count 4 life 1.4 at 0 .6 0 radius 1.2 1.5 rise .3 .9 orbit 120 size 0 .3 0 color #c8f0ff
