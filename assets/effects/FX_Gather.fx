fx/spark count 9 life .45 at 0 3.5 0 radius 3.5 speed -6 size 0 1 0 color #58f0c8
