fx/wave flat loop life 1.8 size 2.6 5 color #ff9ec0 #ff9ec000
fx/dot loop count 14 life .75 at 0 1.8 0 speed .9 1.2 rise 3.4 gravity 12 size .16 .26 .2 color #ffe0ec #ff9ec0
