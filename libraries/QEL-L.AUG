I08031831 Joseph Smith dedicates a temple site in Independence, Missouri.
I08151840 Joseph Smith first teaches baptism for the dead in public, at a funeral in
I08151840CNauvoo.
S08061838 A brawl breaks out when Church members try to vote at Gallatin, Missouri.
S08081844 At a meeting in Nauvoo, Church members sustain the Quorum of the Twelve, led by
S08081844CBrigham Young, to lead the Church.
S08171835 A general assembly in Kirtland, Ohio, accepts the Doctrine and Covenants as
S08171835Cscripture.
S08291852 Church leaders publicly announce the practice of plural marriage at a conference
S08291852Cin Salt Lake City.
