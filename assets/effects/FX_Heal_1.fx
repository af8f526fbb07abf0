fx/wave flat life .6 size 1 5 color #5cf07a #5cf07a00
fx/plus count 7 over .4 life .7 at 0 .8 0 radius .6 1.3 rise 2.5 4 size .2 .7 .6 0 color #c8ffd0 #2fe05a
