fx/flame loop count 22 life .4 cone 110 speed 11 17 rise -5 -1 tumble size .7 2.2 2.4 0 color #ffffff #ffe45c #ff8a1f #e5392f
