fx/wave flat life .6 at 0 -2.9 0 size 1 9 color #fff6c0 #ffc93c00
fx/beam upright life .7 at 0 -3 0 size 1.5 3.4 3 aspect 2.6 glow .4 color #fff6c0 #ffe45c #ffe45c00
icons/upgrade life .7 at 0 .4 0 rise 4 brake size .5 2 1.8 1.8
fx/spark count 12 life .5 .7 speed 5 9 rise -2 8 brake size .9 0 color #fff6c0
