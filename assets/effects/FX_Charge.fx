fx/streak streak count 12 over .3 life .3 at 0 2.5 0 radius 0 2 cone 70 speed -18 aspect 8 size .35 0 color #b8ffe8 #58f0c8
