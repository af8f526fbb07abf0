fx/runes flat loop size 4.4 spin -40 color #b04bffe0
ui/glow loop at 0 3.2 0 size 3.4 3.8 3.4 life 2 glow .5 color #b04bff90
fx/flame loop count 6 life 1.2 at 0 .5 0 radius 1 1.6 rise 1.5 size 0 .6 0 color #d88aff
