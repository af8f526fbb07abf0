ui/glow flat loop size 1.7 color #ff9a2eb0
fx/flame loop count 3 life .55 at 0 .25 0 radius .1 .45 rise 1.2 size .3 .75 0 color #ffe95c #ff9a1f #ff6a1f
