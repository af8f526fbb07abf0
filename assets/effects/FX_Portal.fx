ui/glow flat loop at 0 .15 0 size 6 glow .6 color #3fb8ff
fx/swirl flat loop at 0 .2 0 size 3.7 spin -160 color #c8f8ff
fx/beam upright loop size 3.4 aspect 1.5 glow .7 color #6fd8ffa0
fx/spark loop count 8 life 1.2 radius .5 1.7 rise 2 4 size 0 .6 0 color #e0fcff
