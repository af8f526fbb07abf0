// As wide as a bomb's splash.
fx/wave flat life .35 size 1.5 4.6 5 color #ffe45c #ff6a1f #ff6a1f00
fx/puff count 8 life .45 .65 at 0 .6 0 radius .3 speed 6 9 rise 2 8 brake tumble size 1.8 1.6 0 color #fff06b #ff7a1f #6a5060
fx/burst life .16 at 0 .8 0 tumble size 3 4.6 color #ffffff #fff06b
