ui/glow loop at 0 .4 0 size 2.4 2.7 2.4 life .5 glow 1 color #ff9a2e70
fx/flame loop at 0 .35 0 size .8 .92 .8 life .4 aspect 1.2 color #ff8a1f
fx/flame loop count 3 life .6 at 0 .25 0 radius .08 rise 1.2 size .55 .45 0 color #fff6a0 #ffc93c #ff7a1f
