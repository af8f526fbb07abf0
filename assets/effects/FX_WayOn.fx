fx/chevron flat loop count 4 life 1.6 cone 0 speed 3.6 size 1.8 color #ffe45c00 #ffe45c #ffe45c #ffe45c00
