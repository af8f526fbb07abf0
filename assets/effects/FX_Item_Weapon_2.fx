fx/wave flat loop life 1.2 size .6 2.4 color #4fb4ff #4fb4ff00
fx/beam upright loop size 1.1 aspect 3.4 glow .4 color #4fb4ff
fx/spark loop count 3 life 1.2 radius .3 .7 rise 1.2 2 size 0 .4 0 color #4fb4ff
