fx/wave flat life .4 size 1.5 6.5 color #ffffff #f4ead800
fx/puff count 10 life .45 .6 at 0 .4 0 radius 1.2 speed 6 9 rise 1 3 brake tumble size 1.5 1.3 0 color #f4ead8
fx/shard count 7 life .6 radius .8 speed 2 5 rise 6 10 gravity 30 tumble size .5 .5 0 color #b4bacb
