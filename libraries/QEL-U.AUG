B08041961 Barack Obama, 44th president of the United States, is born in Honolulu.
B08101874 Herbert Hoover, 31st president of the United States, is born in West Branch,
B08101874CIowa.
B08131860 Annie Oakley, sharpshooter, is born in Ohio.
B08171786 Davy Crockett, frontiersman and congressman, is born in Tennessee.
B08181774 Meriwether Lewis, explorer, is born in Virginia.
B08191946 Bill Clinton, 42nd president of the United States, is born in Hope, Arkansas.
B08201833 Benjamin Harrison, 23rd president of the United States, is born in North Bend,
B08201833COhio.
B08261935 Geraldine Ferraro, the first woman on a major party's national ticket, is born
B08261935Cin New York.
B08271908 Lyndon B. Johnson, 36th president of the United States, is born in Texas.
B08301930 Warren Buffett, investor, is born in Omaha, Nebraska.
D08021923 President Warren G. Harding dies in San Francisco.
D08021876 Wild Bill Hickok is shot dead while playing poker in Deadwood, Dakota Territory.
D08111919 Andrew Carnegie, steel magnate and philanthropist, dies in Massachusetts.
D08151935 Humorist Will Rogers and pilot Wiley Post die in a plane crash in Alaska.
H08141945 President Truman announces that Japan has surrendered.
H08181920 Tennessee ratifies the 19th Amendment, giving women the right to vote.
H08281963 Martin Luther King Jr. gives his "I Have a Dream" speech at the March on
H08281963CWashington.
S08011876 Colorado is admitted to the Union as the 38th state.
S08011966 A gunman in the University of Texas tower in Austin kills more than a dozen
S08011966Cpeople.
S08012007 The I-35W bridge over the Mississippi River collapses in Minneapolis, killing 13
S08012007Cpeople.
S08021776 Most of the delegates sign the engrossed copy of the Declaration of
S08021776CIndependence.
S08021790 The first U.S. census begins.
S08031981 U.S. air traffic controllers go on strike.
S08041964 The bodies of civil rights workers Chaney, Goodman and Schwerner are found in
S08041964CMississippi.
S08041977 President Carter signs the law creating the Department of Energy.
S08051864 Admiral David Farragut wins the Battle of Mobile Bay.
S08051981 President Reagan fires more than 11,000 striking air traffic controllers.
S08051884 The cornerstone of the Statue of Liberty's pedestal is laid on Bedloe's Island.
S08061890 William Kemmler becomes the first person executed in the electric chair, at
S08061890CAuburn, New York.
S08061965 President Johnson signs the Voting Rights Act.
S08071782 George Washington creates the Badge of Military Merit, forerunner of the Purple
S08071782CHeart.
S08071964 Congress passes the Gulf of Tonkin Resolution.
S08081974 President Nixon announces in a televised address that he will resign.
S08091974 Gerald Ford is sworn in as president after Richard Nixon resigns.
S08091842 The Webster-Ashburton Treaty settles the border between Maine and British North
S08091842CAmerica.
S08092014 A police officer shoots Michael Brown in Ferguson, Missouri, setting off
S08092014Cprotests.
S08101821 Missouri is admitted to the Union as the 24th state.
S08101680 The Pueblo peoples of New Mexico rise against Spanish rule.
S08101988 President Reagan signs the Civil Liberties Act, apologizing for the internment
S08101988Cof Japanese Americans.
S08111965 Riots break out in the Watts area of Los Angeles.
S08111934 The first federal prisoners arrive at Alcatraz.
S08121898 Spain and the United States sign a protocol ending the fighting of the
S08121898CSpanish-American War.
S08141935 President Roosevelt signs the Social Security Act.
S08161777 American militia defeat a British raiding force at the Battle of Bennington.
S08161812 General William Hull surrenders Detroit to the British.
S08171998 President Clinton admits a relationship with Monica Lewinsky in a televised
S08171998Caddress.
S08181963 James Meredith graduates from the University of Mississippi.
S08191812 The USS Constitution defeats HMS Guerriere and earns the nickname "Old
S08191812CIronsides".
S08201794 General Anthony Wayne defeats a Native American alliance at the Battle of Fallen
S08201794CTimbers.
S08211959 Hawaii becomes the 50th state.
S08211831 Nat Turner leads a slave rebellion in Southampton County, Virginia.
S08211858 Abraham Lincoln and Stephen Douglas hold their first debate, at Ottawa,
S08211858CIllinois.
S08221902 Theodore Roosevelt becomes the first president to ride in an automobile in
S08221902Cpublic, in Hartford.
S08221996 President Clinton signs a welfare reform law.
S08231927 Nicola Sacco and Bartolomeo Vanzetti are executed in Massachusetts.
S08241814 British troops burn the White House and the Capitol in Washington.
S08241992 Hurricane Andrew strikes South Florida.
S08251916 President Wilson signs the act creating the National Park Service.
S08281955 Fourteen-year-old Emmett Till is abducted and murdered in Mississippi.
S08281968 Police and protesters clash outside the Democratic National Convention in
S08281968CChicago.
S08292005 Hurricane Katrina makes landfall on the Gulf Coast.
S08301967 The Senate confirms Thurgood Marshall as a justice of the Supreme Court.
S08311886 An earthquake strikes Charleston, South Carolina.
