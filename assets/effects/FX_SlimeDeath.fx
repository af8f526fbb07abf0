fx/dot flat life .7 size 3 5.5 5.5 color #3fd0f0c0 #3fd0f080 #3fd0f000
fx/dot count 16 life .6 .9 at 0 1.5 0 radius .8 speed 3 8 rise 5 13 gravity 30 size 1 .9 0 color #8fe8ff #3fd0f0
