fx/wave flat life .6 size 6 1 color #ffe45c00 #ffe45c
fx/beam upright life .8 size 2.6 aspect 2.2 glow .4 color #ffe45c00 #ffe45c #ffe45c00
fx/chevron count 7 over .4 life .6 at 0 .4 0 radius .8 1.4 rise 4 6 size .3 .8 0 color #ffffff #ffc93c
