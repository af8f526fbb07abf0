fx/swirl flat loop at 0 .55 0 size 3.03 spin -230 color #a8e8ffd0
fx/swirl_inner flat loop at 0 .8 0 size 2.3 spin -340 color #ffffffa0
