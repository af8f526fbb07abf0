// Scaled by the wave's reach.
fx/wave flat life .5 size .3 1.5 1.95 2.05 color #fff6d8 #ffd88a #ffb85c #ffb85c00
fx/wave flat life .4 delay .1 size .2 1.1 1.5 color #ffffff #ffffff00
fx/puff count 14 life .45 .5 at 0 .05 0 radius .2 speed 4.8 brake tumble size .1 .22 0 color #fff0d0
