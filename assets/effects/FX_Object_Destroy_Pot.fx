use effects/parts/dust.fx
fx/shard count 8 life .6 .8 at 0 .8 0 speed 1.5 4 rise 4 9 gravity 28 tumble spin 400 size .6 .55 .5 0 color #e07b45
fx/shard count 5 life .6 .8 at 0 .8 0 speed 1.5 4 rise 4 9 gravity 28 tumble spin -300 size .45 .4 .4 0 color #2bb5b0
