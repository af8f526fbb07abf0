fx/swirl flat loop at 0 .9 0 size 3.4 spin -900 color #ff5a4ac0
