fx/runes flat life .8 spin 140 size .5 2.8 2.8 2.8 0 color #9a3cf0
fx/beam upright life .35 delay .35 size 1 2 .4 aspect 2.4 color #e0b0ff #c46bff #c46bff00
fx/puff count 5 delay .45 life .35 at 0 .5 0 speed 5 6 rise 1 4 brake tumble size 1.2 0 color #e0c8ff
