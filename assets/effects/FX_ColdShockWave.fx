// Scaled by the wave's reach.
fx/wave flat life .5 size .3 1.5 1.95 2.05 color #ffffff #8fe0ff #3fa8ff #3fa8ff00
fx/ice upright count 16 life .5 radius .2 speed 3 4.8 brake aspect 1.6 size .06 .17 .15 0 color #e0f8ff #8fd8ff
fx/flake count 12 life .4 .5 at 0 .15 0 speed 2 5 rise .6 brake spin 200 size .05 .13 0
