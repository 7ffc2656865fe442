B08031958 (Example) Chris, the co-sysop, is born.
H08191995 (Example) The board logs its 100,000th call.
R0801  05 (Example) Collect the yearly fees from supporting members.
R0810  14 (Example) Voting is open in the sysop conference on new names for the file
R0810  14Careas.
R0820  31 (Example) Back-to-school offer: new callers get an extra 30 minutes a day.
R0826     (Example) Renew the post office box rental today.
S0801    1(Example) First Sunday: open chat night with the sysop from 8 pm.
S0802    1(Example) First Sunday: open chat night with the sysop from 8 pm.
S0803    1(Example) First Sunday: open chat night with the sysop from 8 pm.
S0804    1(Example) First Sunday: open chat night with the sysop from 8 pm.
S0805    1(Example) First Sunday: open chat night with the sysop from 8 pm.
S0806    1(Example) First Sunday: open chat night with the sysop from 8 pm.
S0807    1(Example) First Sunday: open chat night with the sysop from 8 pm.
S0808    3(Example) Second Tuesday: user group meeting at the public library, 7 pm.
S0809    3(Example) Second Tuesday: user group meeting at the public library, 7 pm.
S0810    3(Example) Second Tuesday: user group meeting at the public library, 7 pm.
S0811    3(Example) Second Tuesday: user group meeting at the public library, 7 pm.
S0812    3(Example) Second Tuesday: user group meeting at the public library, 7 pm.
S0813    3(Example) Second Tuesday: user group meeting at the public library, 7 pm.
S0814    3(Example) Second Tuesday: user group meeting at the public library, 7 pm.
S08141992 (Example) The board joins an echomail network and carries its first shared
S08141992Cconferences.
