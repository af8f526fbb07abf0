ui/glow flat loop size 12 color #ff7a1fb0
fx/flame loop count 22 life .6 at 0 .4 0 radius 1.2 4.6 cone 300 rise 2 size .5 1.6 0 color #ffe95c #ff8a1f #e5392f
