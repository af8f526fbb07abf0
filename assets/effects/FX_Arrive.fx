fx/spark count 6 life .3 .4 speed 2.5 4 brake size .35 0 color #fff6c0
