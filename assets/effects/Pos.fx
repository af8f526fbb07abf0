fx/danger_circle flat life .6 at 0 -.65 0 size 1 2.4 2.4 color #ff2a2ac0
