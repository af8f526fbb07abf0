fx/bolt upright life .3 size 2.8 2.4 2.6 1.6 aspect 4.6 color #ffffff #fff06b #ffffff #ffe45c00
fx/wave flat life .4 size 1 5 color #fff06b #ffc93c00
fx/burst life .22 at 0 .6 0 tumble size 3.2 1 color #ffffff #fff06b
fx/spark count 6 life .4 .6 at 0 1 0 speed 5 9 rise 2 8 brake size .8 0 color #fff06b
