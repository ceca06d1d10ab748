<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Items</name>
    <message>
        <source>At a party do you :</source>
        <comment>item 1</comment>
        <translation>Unterhältst du dich auf einer Party:</translation>
    </message>
    <message>
        <source>interact with many, including strangers</source>
        <comment>item 1, E</comment>
        <translation>mit vielen, auch mit Fremden?</translation>
    </message>
    <message>
        <source>interact with a few, known to you</source>
        <comment>item 1, I</comment>
        <translation>mit wenigen, die du schon kennst?</translation>
    </message>
    <message>
        <source>When people talk to you do you go more by :</source>
        <comment>item 2</comment>
        <translation>Worauf hörst du, wenn jemand mit dir spricht:</translation>
    </message>
    <message>
        <source>the words they actually say</source>
        <comment>item 2, S</comment>
        <translation>auf das, was wörtlich gesagt wird?</translation>
    </message>
    <message>
        <source>what you sense lies behind them</source>
        <comment>item 2, N</comment>
        <translation>auf das, was zwischen den Zeilen mitschwingt?</translation>
    </message>
    <message>
        <source>In a museum are you drawn more to :</source>
        <comment>item 3</comment>
        <translation>Was zieht dich im Museum mehr an:</translation>
    </message>
    <message>
        <source>the objects and how they were made</source>
        <comment>item 3, S</comment>
        <translation>die Stücke selbst und wie sie gemacht sind?</translation>
    </message>
    <message>
        <source>the ideas and stories behind them</source>
        <comment>item 3, N</comment>
        <translation>die Ideen und Geschichten dahinter?</translation>
    </message>
    <message>
        <source>When a friend tells you something hard to believe do you :</source>
        <comment>item 4</comment>
        <translation>Wenn dir Freunde etwas erzählen, das du kaum glauben kannst:</translation>
    </message>
    <message>
        <source>ask what makes them so sure</source>
        <comment>item 4, T</comment>
        <translation>Fragst du nach, woher sie das so genau wissen?</translation>
    </message>
    <message>
        <source>give them the benefit of the doubt</source>
        <comment>item 4, F</comment>
        <translation>Gibst du ihnen einen Vertrauensvorschuss?</translation>
    </message>
    <message>
        <source>When someone criticises your work do you prefer them :</source>
        <comment>item 5</comment>
        <translation>Wie ist dir Kritik an deiner Arbeit lieber:</translation>
    </message>
    <message>
        <source>frank, with nothing held back</source>
        <comment>item 5, T</comment>
        <translation>offen, ohne etwas zu beschönigen?</translation>
    </message>
    <message>
        <source>kind, with the good points first</source>
        <comment>item 5, F</comment>
        <translation>freundlich, mit dem Gelungenen zuerst?</translation>
    </message>
    <message>
        <source>Before a trip do you :</source>
        <comment>item 6</comment>
        <translation>Vor einer Reise:</translation>
    </message>
    <message>
        <source>book the rooms and plan each day</source>
        <comment>item 6, J</comment>
        <translation>Buchst du die Zimmer und planst jeden Tag?</translation>
    </message>
    <message>
        <source>work things out as you go along</source>
        <comment>item 6, P</comment>
        <translation>Entscheidest du unterwegs, wie es weitergeht?</translation>
    </message>
    <message>
        <source>Is your desk usually :</source>
        <comment>item 7</comment>
        <translation>Ist dein Schreibtisch meist:</translation>
    </message>
    <message>
        <source>tidy, with everything in its place</source>
        <comment>item 7, J</comment>
        <translation>aufgeräumt, alles an seinem Platz?</translation>
    </message>
    <message>
        <source>covered with things you may need soon</source>
        <comment>item 7, P</comment>
        <translation>voller Dinge, die du bald brauchen könntest?</translation>
    </message>
    <message>
        <source>Given the choice do you prefer to work :</source>
        <comment>item 8</comment>
        <translation>Wenn du die Wahl hast, arbeitest du lieber:</translation>
    </message>
    <message>
        <source>with others, sharing ideas as you go</source>
        <comment>item 8, E</comment>
        <translation>mit anderen und tauschst dich dabei aus?</translation>
    </message>
    <message>
        <source>by yourself, following your own thoughts</source>
        <comment>item 8, I</comment>
        <translation>allein und folgst deinen eigenen Gedanken?</translation>
    </message>
    <message>
        <source>When learning a new board game do you :</source>
        <comment>item 9</comment>
        <translation>Wenn du ein neues Brettspiel lernst:</translation>
    </message>
    <message>
        <source>learn what each piece does, one by one</source>
        <comment>item 9, S</comment>
        <translation>Gehst du Figur für Figur durch, was jede kann?</translation>
    </message>
    <message>
        <source>look for the idea behind the whole game</source>
        <comment>item 9, N</comment>
        <translation>Suchst du die Idee hinter dem ganzen Spiel?</translation>
    </message>
    <message>
        <source>Would you rather be known as :</source>
        <comment>item 10</comment>
        <translation>Wie würdest du lieber gesehen werden:</translation>
    </message>
    <message>
        <source>a sensible, down-to-earth person</source>
        <comment>item 10, S</comment>
        <translation>als vernünftiger, bodenständiger Mensch?</translation>
    </message>
    <message>
        <source>an imaginative, inventive person</source>
        <comment>item 10, N</comment>
        <translation>als fantasievoller, erfinderischer Mensch?</translation>
    </message>
    <message>
        <source>When someone lets you down a second time do you :</source>
        <comment>item 11</comment>
        <translation>Wenn dich jemand zum zweiten Mal enttäuscht:</translation>
    </message>
    <message>
        <source>tell them firmly it must not happen again</source>
        <comment>item 11, T</comment>
        <translation>Sagst du deutlich, dass es das letzte Mal war?</translation>
    </message>
    <message>
        <source>forgive them and give them another chance</source>
        <comment>item 11, F</comment>
        <translation>Verzeihst du und lässt es noch einmal gut sein?</translation>
    </message>
    <message>
        <source>When you have to give bad news do you :</source>
        <comment>item 12</comment>
        <translation>Wenn du schlechte Nachrichten überbringst:</translation>
    </message>
    <message>
        <source>state the facts plainly and clearly</source>
        <comment>item 12, T</comment>
        <translation>Nennst du die Fakten klar und deutlich?</translation>
    </message>
    <message>
        <source>choose your words to soften the blow</source>
        <comment>item 12, F</comment>
        <translation>Wählst du deine Worte so, dass es weniger wehtut?</translation>
    </message>
    <message>
        <source>On a free Saturday would you rather :</source>
        <comment>item 13</comment>
        <translation>Würdest du an einem freien Samstag lieber:</translation>
    </message>
    <message>
        <source>follow a plan made earlier in the week</source>
        <comment>item 13, J</comment>
        <translation>einem Plan folgen, der schon länger steht?</translation>
    </message>
    <message>
        <source>see where the day takes you</source>
        <comment>item 13, P</comment>
        <translation>schauen, wohin der Tag dich führt?</translation>
    </message>
    <message>
        <source>When shopping for clothes do you :</source>
        <comment>item 14</comment>
        <translation>Wenn du Kleidung kaufst:</translation>
    </message>
    <message>
        <source>know what you want before you set out</source>
        <comment>item 14, J</comment>
        <translation>Weißt du schon vorher, was du willst?</translation>
    </message>
    <message>
        <source>browse and pick what catches your eye</source>
        <comment>item 14, P</comment>
        <translation>Stöberst du und nimmst, was dir ins Auge fällt?</translation>
    </message>
    <message>
        <source>When something has made you happy do you :</source>
        <comment>item 15</comment>
        <translation>Wenn dich etwas glücklich gemacht hat:</translation>
    </message>
    <message>
        <source>let it show and talk about it</source>
        <comment>item 15, E</comment>
        <translation>Zeigst du es und erzählst davon?</translation>
    </message>
    <message>
        <source>enjoy it quietly, without much show</source>
        <comment>item 15, I</comment>
        <translation>Genießt du es still für dich?</translation>
    </message>
    <message>
        <source>When giving directions do you describe :</source>
        <comment>item 16</comment>
        <translation>Wenn du jemandem den Weg erklärst, beschreibst du:</translation>
    </message>
    <message>
        <source>each landmark, street name and turning</source>
        <comment>item 16, S</comment>
        <translation>jede Wegmarke, Straße und Abzweigung?</translation>
    </message>
    <message>
        <source>the general shape of the route</source>
        <comment>item 16, N</comment>
        <translation>den groben Verlauf der Strecke?</translation>
    </message>
    <message>
        <source>When choosing a book to read do you prefer :</source>
        <comment>item 17</comment>
        <translation>Greifst du beim Lesen lieber zu Büchern:</translation>
    </message>
    <message>
        <source>books rich in true-to-life detail</source>
        <comment>item 17, S</comment>
        <translation>voller lebensnaher Einzelheiten?</translation>
    </message>
    <message>
        <source>books rich in ideas and hidden meaning</source>
        <comment>item 17, N</comment>
        <translation>voller Ideen und verborgener Bedeutungen?</translation>
    </message>
    <message>
        <source>When choosing a gift do you think first of :</source>
        <comment>item 18</comment>
        <translation>Überlegst du bei einem Geschenk zuerst:</translation>
    </message>
    <message>
        <source>what would be most useful to them</source>
        <comment>item 18, T</comment>
        <translation>was der Person am meisten nützt?</translation>
    </message>
    <message>
        <source>what would mean the most to them</source>
        <comment>item 18, F</comment>
        <translation>was der Person am meisten bedeutet?</translation>
    </message>
    <message>
        <source>When a friend acts out of character do you think about :</source>
        <comment>item 19</comment>
        <translation>Verhält sich ein Freund anders als sonst, fragst du dich:</translation>
    </message>
    <message>
        <source>what reasons they might have had</source>
        <comment>item 19, T</comment>
        <translation>welche Gründe er haben könnte?</translation>
    </message>
    <message>
        <source>what they might have been feeling</source>
        <comment>item 19, F</comment>
        <translation>wie es ihm gerade gehen mag?</translation>
    </message>
    <message>
        <source>When it comes to household chores do you :</source>
        <comment>item 20</comment>
        <translation>Erledigst du Hausarbeiten:</translation>
    </message>
    <message>
        <source>keep to a set day for each one</source>
        <comment>item 20, J</comment>
        <translation>an festen Tagen, jede zu ihrer Zeit?</translation>
    </message>
    <message>
        <source>do them whenever the mood strikes</source>
        <comment>item 20, P</comment>
        <translation>immer dann, wenn dir danach ist?</translation>
    </message>
    <message>
        <source>When a deadline is weeks away do you :</source>
        <comment>item 21</comment>
        <translation>Wenn eine Frist noch Wochen entfernt ist:</translation>
    </message>
    <message>
        <source>start early and keep a steady pace</source>
        <comment>item 21, J</comment>
        <translation>Beginnst du früh und arbeitest gleichmäßig?</translation>
    </message>
    <message>
        <source>do your best work close to the end</source>
        <comment>item 21, P</comment>
        <translation>Arbeitest du kurz vor Schluss am besten?</translation>
    </message>
    <message>
        <source>In a meeting do your ideas tend to :</source>
        <comment>item 22</comment>
        <translation>Wann nehmen deine Ideen in einer Besprechung Gestalt an:</translation>
    </message>
    <message>
        <source>take shape as you speak</source>
        <comment>item 22, E</comment>
        <translation>während du sprichst?</translation>
    </message>
    <message>
        <source>take shape before you speak</source>
        <comment>item 22, I</comment>
        <translation>bevor du sprichst?</translation>
    </message>
    <message>
        <source>When telling a friend about a film do you :</source>
        <comment>item 23</comment>
        <translation>Wenn du Freunden von einem Film erzählst:</translation>
    </message>
    <message>
        <source>retell what happens, scene by scene</source>
        <comment>item 23, S</comment>
        <translation>Gibst du die Handlung Szene für Szene wieder?</translation>
    </message>
    <message>
        <source>explain what you think it was about</source>
        <comment>item 23, N</comment>
        <translation>Erklärst du, worum es deiner Meinung nach ging?</translation>
    </message>
    <message>
        <source>When getting to know a new neighbour do you go by :</source>
        <comment>item 24</comment>
        <translation>Wonach richtest du dich beim Kennenlernen neuer Nachbarn:</translation>
    </message>
    <message>
        <source>what they say and do from day to day</source>
        <comment>item 24, S</comment>
        <translation>nach dem, was sie Tag für Tag sagen und tun?</translation>
    </message>
    <message>
        <source>the impression they give as a whole</source>
        <comment>item 24, N</comment>
        <translation>nach dem Eindruck, den sie im Ganzen machen?</translation>
    </message>
    <message>
        <source>When a team-mate makes a mistake do you :</source>
        <comment>item 25</comment>
        <translation>Wenn jemand im Team einen Fehler macht:</translation>
    </message>
    <message>
        <source>point it out so it gets put right</source>
        <comment>item 25, T</comment>
        <translation>Sprichst du den Fehler an, damit er behoben wird?</translation>
    </message>
    <message>
        <source>first think how they will take it</source>
        <comment>item 25, F</comment>
        <translation>Überlegst du erst, wie die Person es aufnimmt?</translation>
    </message>
    <message>
        <source>When you want to win someone over do you :</source>
        <comment>item 26</comment>
        <translation>Wenn du jemanden überzeugen willst:</translation>
    </message>
    <message>
        <source>set out your reasons, point by point</source>
        <comment>item 26, T</comment>
        <translation>Legst du deine Gründe Punkt für Punkt dar?</translation>
    </message>
    <message>
        <source>speak to what they care about</source>
        <comment>item 26, F</comment>
        <translation>Sprichst du an, was der Person wichtig ist?</translation>
    </message>
    <message>
        <source>Are your meals for the week usually :</source>
        <comment>item 27</comment>
        <translation>Sind deine Mahlzeiten der Woche meist:</translation>
    </message>
    <message>
        <source>planned and shopped for in advance</source>
        <comment>item 27, J</comment>
        <translation>im Voraus geplant und eingekauft?</translation>
    </message>
    <message>
        <source>decided on the day, by what you fancy</source>
        <comment>item 27, P</comment>
        <translation>am Tag selbst gewählt, je nach Appetit?</translation>
    </message>
    <message>
        <source>When you start a project do you :</source>
        <comment>item 28</comment>
        <translation>Wenn du ein Projekt beginnst:</translation>
    </message>
    <message>
        <source>set out the steps and follow them</source>
        <comment>item 28, J</comment>
        <translation>Legst du die Schritte fest und hältst dich daran?</translation>
    </message>
    <message>
        <source>dive in and adjust as you go</source>
        <comment>item 28, P</comment>
        <translation>Legst du gleich los und passt alles unterwegs an?</translation>
    </message>
    <message>
        <source>Do people who have just met you usually feel they :</source>
        <comment>item 29</comment>
        <translation>Haben neue Bekannte meist das Gefühl:</translation>
    </message>
    <message>
        <source>already know you quite well</source>
        <comment>item 29, E</comment>
        <translation>dich schon recht gut zu kennen?</translation>
    </message>
    <message>
        <source>have yet to get to know you</source>
        <comment>item 29, I</comment>
        <translation>dich erst noch kennenlernen zu müssen?</translation>
    </message>
    <message>
        <source>At school did you prefer lessons with :</source>
        <comment>item 30</comment>
        <translation>Welchen Unterricht mochtest du in der Schule lieber:</translation>
    </message>
    <message>
        <source>facts, figures and clear answers</source>
        <comment>item 30, S</comment>
        <translation>mit Fakten, Zahlen und klaren Antworten?</translation>
    </message>
    <message>
        <source>theories and open questions</source>
        <comment>item 30, N</comment>
        <translation>mit Theorien und offenen Fragen?</translation>
    </message>
    <message>
        <source>When guessing how things will turn out do you trust :</source>
        <comment>item 31</comment>
        <translation>Worauf vertraust du, wenn du abschätzt, wie etwas ausgeht:</translation>
    </message>
    <message>
        <source>what has happened before</source>
        <comment>item 31, S</comment>
        <translation>auf das, was bisher geschehen ist?</translation>
    </message>
    <message>
        <source>a hunch about how they will go</source>
        <comment>item 31, N</comment>
        <translation>auf dein Bauchgefühl?</translation>
    </message>
    <message>
        <source>When a friend asks for advice do you :</source>
        <comment>item 32</comment>
        <translation>Wenn Freunde dich um Rat fragen:</translation>
    </message>
    <message>
        <source>help them weigh the pros and cons</source>
        <comment>item 32, T</comment>
        <translation>Hilfst du, das Für und Wider abzuwägen?</translation>
    </message>
    <message>
        <source>listen and offer comfort first</source>
        <comment>item 32, F</comment>
        <translation>Hörst du erst zu und spendest Trost?</translation>
    </message>
    <message>
        <source>Would you rather be known as :</source>
        <comment>item 33</comment>
        <translation>Wie würdest du lieber gesehen werden:</translation>
    </message>
    <message>
        <source>someone with a sharp, logical mind</source>
        <comment>item 33, T</comment>
        <translation>als Mensch mit scharfem, logischem Verstand?</translation>
    </message>
    <message>
        <source>someone with a warm, generous heart</source>
        <comment>item 33, F</comment>
        <translation>als Mensch mit warmem, großzügigem Herzen?</translation>
    </message>
    <message>
        <source>In a new job do you first :</source>
        <comment>item 34</comment>
        <translation>Was tust du in einem neuen Job zuerst:</translation>
    </message>
    <message>
        <source>set yourself a fixed daily routine</source>
        <comment>item 34, J</comment>
        <translation>dir einen festen Tagesablauf zulegen?</translation>
    </message>
    <message>
        <source>keep your days flexible for a while</source>
        <comment>item 34, P</comment>
        <translation>deine Tage noch eine Weile offen halten?</translation>
    </message>
    <message>
        <source>When you face a big decision do you :</source>
        <comment>item 35</comment>
        <translation>Wenn eine große Entscheidung ansteht:</translation>
    </message>
    <message>
        <source>make up your mind and move on</source>
        <comment>item 35, J</comment>
        <translation>Entscheidest du dich und machst weiter?</translation>
    </message>
    <message>
        <source>keep your options open as long as you can</source>
        <comment>item 35, P</comment>
        <translation>Hältst du dir alles so lange wie möglich offen?</translation>
    </message>
    <message>
        <source>On a free Saturday would you rather :</source>
        <comment>item 36</comment>
        <translation>Würdest du an einem freien Samstag lieber:</translation>
    </message>
    <message>
        <source>be somewhere busy and full of life</source>
        <comment>item 36, E</comment>
        <translation>irgendwo sein, wo viel los ist?</translation>
    </message>
    <message>
        <source>be somewhere quiet and peaceful</source>
        <comment>item 36, I</comment>
        <translation>irgendwo sein, wo es ruhig und friedlich ist?</translation>
    </message>
    <message>
        <source>When you explain something do you tend to use :</source>
        <comment>item 37</comment>
        <translation>Womit erklärst du etwas meistens:</translation>
    </message>
    <message>
        <source>facts and real-life examples</source>
        <comment>item 37, S</comment>
        <translation>mit Fakten und Beispielen aus dem Leben?</translation>
    </message>
    <message>
        <source>images and comparisons</source>
        <comment>item 37, N</comment>
        <translation>mit Bildern und Vergleichen?</translation>
    </message>
    <message>
        <source>In conversation do you enjoy talking about :</source>
        <comment>item 38</comment>
        <translation>Worüber redest du im Gespräch lieber:</translation>
    </message>
    <message>
        <source>things that have actually happened</source>
        <comment>item 38, S</comment>
        <translation>über Dinge, die wirklich passiert sind?</translation>
    </message>
    <message>
        <source>what might happen one day</source>
        <comment>item 38, N</comment>
        <translation>über das, was eines Tages geschehen könnte?</translation>
    </message>
    <message>
        <source>When choosing someone for a team do you look at :</source>
        <comment>item 39</comment>
        <translation>Worauf achtest du bei der Auswahl fürs Team:</translation>
    </message>
    <message>
        <source>their skills and their record</source>
        <comment>item 39, T</comment>
        <translation>auf Fähigkeiten und bisherige Leistungen?</translation>
    </message>
    <message>
        <source>how well they will get on with others</source>
        <comment>item 39, F</comment>
        <translation>darauf, wie gut jemand mit anderen auskommt?</translation>
    </message>
    <message>
        <source>When you look at someone&apos;s work do you first notice :</source>
        <comment>item 40</comment>
        <translation>Was fällt dir an der Arbeit anderer zuerst auf:</translation>
    </message>
    <message>
        <source>what could have been done better</source>
        <comment>item 40, T</comment>
        <translation>was man besser hätte machen können?</translation>
    </message>
    <message>
        <source>what has been done well</source>
        <comment>item 40, F</comment>
        <translation>was gut gelungen ist?</translation>
    </message>
    <message>
        <source>When you have many things to get done do you :</source>
        <comment>item 41</comment>
        <translation>Wenn du viel zu erledigen hast:</translation>
    </message>
    <message>
        <source>write a list and work down it</source>
        <comment>item 41, J</comment>
        <translation>Schreibst du eine Liste und arbeitest sie ab?</translation>
    </message>
    <message>
        <source>do them as they come to mind</source>
        <comment>item 41, P</comment>
        <translation>Erledigst du die Dinge, wie sie dir einfallen?</translation>
    </message>
    <message>
        <source>When you arrange to meet a friend do you :</source>
        <comment>item 42</comment>
        <translation>Wenn du dich mit jemandem verabredest:</translation>
    </message>
    <message>
        <source>fix the time and place well ahead</source>
        <comment>item 42, J</comment>
        <translation>Legt ihr Zeit und Ort früh fest?</translation>
    </message>
    <message>
        <source>agree to sort it out nearer the day</source>
        <comment>item 42, P</comment>
        <translation>Klärt ihr die Einzelheiten erst kurz vorher?</translation>
    </message>
    <message>
        <source>In a new job do you first :</source>
        <comment>item 43</comment>
        <translation>Was tust du in einem neuen Job zuerst:</translation>
    </message>
    <message>
        <source>introduce yourself to the whole team</source>
        <comment>item 43, E</comment>
        <translation>dich dem ganzen Team vorstellen?</translation>
    </message>
    <message>
        <source>get to know one or two people well</source>
        <comment>item 43, I</comment>
        <translation>ein, zwei Leute gut kennenlernen?</translation>
    </message>
    <message>
        <source>On a free Saturday would you rather :</source>
        <comment>item 44</comment>
        <translation>Würdest du an einem freien Samstag lieber:</translation>
    </message>
    <message>
        <source>work with your hands on something useful</source>
        <comment>item 44, S</comment>
        <translation>mit den Händen etwas Nützliches schaffen?</translation>
    </message>
    <message>
        <source>explore a new idea or subject</source>
        <comment>item 44, N</comment>
        <translation>eine neue Idee oder ein neues Thema erkunden?</translation>
    </message>
    <message>
        <source>In your work would you rather :</source>
        <comment>item 45</comment>
        <translation>Würdest du bei der Arbeit lieber:</translation>
    </message>
    <message>
        <source>use skills you have already mastered</source>
        <comment>item 45, S</comment>
        <translation>Fähigkeiten nutzen, die du schon beherrschst?</translation>
    </message>
    <message>
        <source>keep finding new ways of doing things</source>
        <comment>item 45, N</comment>
        <translation>immer wieder neue Wege finden, Dinge zu tun?</translation>
    </message>
    <message>
        <source>Which teacher would you rather have :</source>
        <comment>item 46</comment>
        <translation>Welche Lehrkraft hättest du lieber:</translation>
    </message>
    <message>
        <source>one who is strict but always fair</source>
        <comment>item 46, T</comment>
        <translation>eine strenge, aber stets gerechte?</translation>
    </message>
    <message>
        <source>one who is kind and understanding</source>
        <comment>item 46, F</comment>
        <translation>eine freundliche und verständnisvolle?</translation>
    </message>
    <message>
        <source>When making a hard choice do you rely on :</source>
        <comment>item 47</comment>
        <translation>Worauf verlässt du dich bei einer schweren Entscheidung:</translation>
    </message>
    <message>
        <source>what careful, logical reasoning tells you</source>
        <comment>item 47, T</comment>
        <translation>auf das, was sorgfältiges, logisches Denken sagt?</translation>
    </message>
    <message>
        <source>what matters most to you personally</source>
        <comment>item 47, F</comment>
        <translation>auf das, was dir persönlich am wichtigsten ist?</translation>
    </message>
    <message>
        <source>Do you like rules and routines to be :</source>
        <comment>item 48</comment>
        <translation>Wie magst du Regeln und Abläufe:</translation>
    </message>
    <message>
        <source>clear, and kept the same every time</source>
        <comment>item 48, J</comment>
        <translation>klar und jedes Mal gleich?</translation>
    </message>
    <message>
        <source>loose, and changed to suit the moment</source>
        <comment>item 48, P</comment>
        <translation>locker und je nach Lage veränderbar?</translation>
    </message>
    <message>
        <source>When ordering in a restaurant do you :</source>
        <comment>item 49</comment>
        <translation>Wenn du im Restaurant bestellst:</translation>
    </message>
    <message>
        <source>settle on a dish quickly</source>
        <comment>item 49, J</comment>
        <translation>Entscheidest du dich schnell für ein Gericht?</translation>
    </message>
    <message>
        <source>keep browsing until the waiter comes</source>
        <comment>item 49, P</comment>
        <translation>Blätterst du weiter, bis die Bedienung kommt?</translation>
    </message>
    <message>
        <source>When you wait with nothing to do does your mind turn :</source>
        <comment>item 50</comment>
        <translation>Wohin richtet sich deine Aufmerksamkeit beim Warten:</translation>
    </message>
    <message>
        <source>outward, to what goes on around you</source>
        <comment>item 50, E</comment>
        <translation>nach außen, auf das, was um dich herum passiert?</translation>
    </message>
    <message>
        <source>inward, to your own thoughts</source>
        <comment>item 50, I</comment>
        <translation>nach innen, auf deine eigenen Gedanken?</translation>
    </message>
    <message>
        <source>In a news story do you look first for :</source>
        <comment>item 51</comment>
        <translation>Wonach suchst du in einer Nachricht zuerst:</translation>
    </message>
    <message>
        <source>the plain facts of what happened</source>
        <comment>item 51, S</comment>
        <translation>nach den nackten Fakten des Geschehens?</translation>
    </message>
    <message>
        <source>what it means for the future</source>
        <comment>item 51, N</comment>
        <translation>nach dem, was das für die Zukunft bedeutet?</translation>
    </message>
    <message>
        <source>When you listen to music do you notice most :</source>
        <comment>item 52</comment>
        <translation>Was nimmst du beim Musikhören am meisten wahr:</translation>
    </message>
    <message>
        <source>the sound of each instrument</source>
        <comment>item 52, S</comment>
        <translation>den Klang der einzelnen Instrumente?</translation>
    </message>
    <message>
        <source>the pictures it calls to mind</source>
        <comment>item 52, N</comment>
        <translation>die Bilder, die sie in dir weckt?</translation>
    </message>
    <message>
        <source>When your team loses a match do you :</source>
        <comment>item 53</comment>
        <translation>Wenn dein Team ein Spiel verliert:</translation>
    </message>
    <message>
        <source>look at what went wrong and why</source>
        <comment>item 53, T</comment>
        <translation>Schaust du, was schiefging und warum?</translation>
    </message>
    <message>
        <source>think first of how everyone feels</source>
        <comment>item 53, F</comment>
        <translation>Denkst du zuerst daran, wie es allen geht?</translation>
    </message>
    <message>
        <source>When settling a dispute do you go by :</source>
        <comment>item 54</comment>
        <translation>Wenn du einen Streit schlichtest, zählt für dich mehr:</translation>
    </message>
    <message>
        <source>which side has the stronger case</source>
        <comment>item 54, T</comment>
        <translation>welche Seite die stärkeren Argumente hat?</translation>
    </message>
    <message>
        <source>what will keep everyone on good terms</source>
        <comment>item 54, F</comment>
        <translation>dass alle danach gut miteinander auskommen?</translation>
    </message>
    <message>
        <source>When a plan changes at the last minute do you :</source>
        <comment>item 55</comment>
        <translation>Wenn sich ein Plan in letzter Minute ändert:</translation>
    </message>
    <message>
        <source>quickly draw up a new plan</source>
        <comment>item 55, J</comment>
        <translation>Machst du schnell einen neuen Plan?</translation>
    </message>
    <message>
        <source>take the change as it comes</source>
        <comment>item 55, P</comment>
        <translation>Nimmst du die Änderung, wie sie kommt?</translation>
    </message>
    <message>
        <source>Do you work best :</source>
        <comment>item 56</comment>
        <translation>Arbeitest du am besten:</translation>
    </message>
    <message>
        <source>to a fixed timetable</source>
        <comment>item 56, J</comment>
        <translation>nach festem Zeitplan?</translation>
    </message>
    <message>
        <source>in bursts, as the energy comes</source>
        <comment>item 56, P</comment>
        <translation>in Schüben, wenn die Energie kommt?</translation>
    </message>
    <message>
        <source>When you are upset do you :</source>
        <comment>item 57</comment>
        <translation>Wenn dich etwas aufwühlt:</translation>
    </message>
    <message>
        <source>talk it over with others</source>
        <comment>item 57, E</comment>
        <translation>Sprichst du mit anderen darüber?</translation>
    </message>
    <message>
        <source>think it through on your own</source>
        <comment>item 57, I</comment>
        <translation>Denkst du allein in Ruhe darüber nach?</translation>
    </message>
    <message>
        <source>What kind of humour makes you laugh most :</source>
        <comment>item 58</comment>
        <translation>Worüber lachst du am meisten:</translation>
    </message>
    <message>
        <source>funny things that really happened</source>
        <comment>item 58, S</comment>
        <translation>über komische Dinge, die wirklich passiert sind?</translation>
    </message>
    <message>
        <source>wordplay and double meanings</source>
        <comment>item 58, N</comment>
        <translation>über Wortspiele und Doppeldeutigkeiten?</translation>
    </message>
    <message>
        <source>In a new room what do you notice first :</source>
        <comment>item 59</comment>
        <translation>Was fällt dir in einem neuen Raum zuerst auf:</translation>
    </message>
    <message>
        <source>the colours, furniture and details</source>
        <comment>item 59, S</comment>
        <translation>die Farben, die Möbel und die Details?</translation>
    </message>
    <message>
        <source>the overall mood it seems to have</source>
        <comment>item 59, N</comment>
        <translation>die Stimmung, die er insgesamt ausstrahlt?</translation>
    </message>
    <message>
        <source>When a decision affects people you are fond of do you :</source>
        <comment>item 60</comment>
        <translation>Wenn eine Entscheidung Menschen betrifft, die du magst:</translation>
    </message>
    <message>
        <source>judge it as you would for anyone</source>
        <comment>item 60, T</comment>
        <translation>Entscheidest du so, wie du es bei jedem tätest?</translation>
    </message>
    <message>
        <source>let your care for them weigh in</source>
        <comment>item 60, F</comment>
        <translation>Lässt du deine Zuneigung mitentscheiden?</translation>
    </message>
    <message>
        <source>If you were a manager would you :</source>
        <comment>item 61</comment>
        <translation>Würdest du als Führungskraft:</translation>
    </message>
    <message>
        <source>treat everyone by the same rules</source>
        <comment>item 61, T</comment>
        <translation>alle nach denselben Regeln behandeln?</translation>
    </message>
    <message>
        <source>make room for each person&apos;s needs</source>
        <comment>item 61, F</comment>
        <translation>auf die Bedürfnisse jedes Einzelnen eingehen?</translation>
    </message>
    <message>
        <source>Do you prefer to :</source>
        <comment>item 62</comment>
        <translation>Arbeitest du lieber:</translation>
    </message>
    <message>
        <source>finish one job before starting another</source>
        <comment>item 62, J</comment>
        <translation>Aufgabe für Aufgabe, der Reihe nach?</translation>
    </message>
    <message>
        <source>have several jobs on the go at once</source>
        <comment>item 62, P</comment>
        <translation>an mehreren Aufgaben zugleich?</translation>
    </message>
    <message>
        <source>When a task has no deadline do you :</source>
        <comment>item 63</comment>
        <translation>Wenn eine Aufgabe keine Frist hat:</translation>
    </message>
    <message>
        <source>set yourself a date to finish it</source>
        <comment>item 63, J</comment>
        <translation>Setzt du dir selbst einen Termin?</translation>
    </message>
    <message>
        <source>get to it when the time feels right</source>
        <comment>item 63, P</comment>
        <translation>Gehst du sie an, wenn die Zeit reif scheint?</translation>
    </message>
    <message>
        <source>After a day spent among people do you feel :</source>
        <comment>item 64</comment>
        <translation>Fühlst du dich nach einem Tag unter Menschen:</translation>
    </message>
    <message>
        <source>ready for more time with others</source>
        <comment>item 64, E</comment>
        <translation>bereit für noch mehr Zeit mit anderen?</translation>
    </message>
    <message>
        <source>ready for some time on your own</source>
        <comment>item 64, I</comment>
        <translation>bereit für etwas Zeit für dich allein?</translation>
    </message>
    <message>
        <source>When learning about history do you like :</source>
        <comment>item 65</comment>
        <translation>Interessieren dich an der Geschichte eher:</translation>
    </message>
    <message>
        <source>dates, places and what people did</source>
        <comment>item 65, S</comment>
        <translation>Daten, Orte und was Menschen taten?</translation>
    </message>
    <message>
        <source>the big patterns across the ages</source>
        <comment>item 65, N</comment>
        <translation>die großen Linien über die Zeiten hinweg?</translation>
    </message>
    <message>
        <source>When a friend shares a new plan do you ask :</source>
        <comment>item 66</comment>
        <translation>Erzählt dir jemand von einem neuen Plan, fragst du:</translation>
    </message>
    <message>
        <source>how it will work in practice</source>
        <comment>item 66, S</comment>
        <translation>wie er in der Praxis funktioniert?</translation>
    </message>
    <message>
        <source>where it might lead in the long run</source>
        <comment>item 66, N</comment>
        <translation>wohin er auf lange Sicht führen könnte?</translation>
    </message>
    <message>
        <source>In a film do you most admire a hero who :</source>
        <comment>item 67</comment>
        <translation>Was bewunderst du an Filmhelden am meisten:</translation>
    </message>
    <message>
        <source>makes the hard call the facts demand</source>
        <comment>item 67, T</comment>
        <translation>dass sie den Fakten folgen, so hart es auch ist?</translation>
    </message>
    <message>
        <source>stands by friends whatever the cost</source>
        <comment>item 67, F</comment>
        <translation>dass sie zu Freunden stehen, koste es, was es wolle?</translation>
    </message>
    <message>
        <source>When you turn down a friend&apos;s request do you :</source>
        <comment>item 68</comment>
        <translation>Wenn du Freunden eine Bitte abschlägst:</translation>
    </message>
    <message>
        <source>explain your reasons plainly</source>
        <comment>item 68, T</comment>
        <translation>Nennst du offen deine Gründe?</translation>
    </message>
    <message>
        <source>take care to spare their feelings</source>
        <comment>item 68, F</comment>
        <translation>Achtest du darauf, sie nicht zu kränken?</translation>
    </message>
    <message>
        <source>When you stop work for the day do you :</source>
        <comment>item 69</comment>
        <translation>Wenn du Feierabend machst:</translation>
    </message>
    <message>
        <source>already know what comes first tomorrow</source>
        <comment>item 69, J</comment>
        <translation>Weißt du schon, was morgen zuerst dran ist?</translation>
    </message>
    <message>
        <source>decide in the morning what comes first</source>
        <comment>item 69, P</comment>
        <translation>Entscheidest du morgens, was zuerst kommt?</translation>
    </message>
    <message>
        <source>Are you happier :</source>
        <comment>item 70</comment>
        <translation>Bist du zufriedener:</translation>
    </message>
    <message>
        <source>once a decision has been made</source>
        <comment>item 70, J</comment>
        <translation>wenn eine Entscheidung gefallen ist?</translation>
    </message>
    <message>
        <source>while your options are still open</source>
        <comment>item 70, P</comment>
        <translation>solange deine Möglichkeiten noch offen sind?</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Anmeldung nötig</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Um %1 zu benutzen, musst du dich anmelden.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Um %1 auf %2 zu benutzen, musst du dich anmelden.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Zum übergeordneten Ordner</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Der Ordner konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Möchtest du „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ ist schreibgeschützt.
Möchtest du es trotzdem löschen?</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Der Ordner wurde nicht gefunden.
Prüfe, ob der Name des Ordners stimmt.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Die Datei wurde nicht gefunden.
Prüfe, ob der Dateiname stimmt.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>„%1“ gibt es schon.
Möchtest du die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;Der Name „%1“ lässt sich nicht verwenden.&lt;/b&gt;&lt;p&gt;Versuch es mit einem anderen Namen, mit weniger Zeichen oder ohne Satzzeichen.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print To File ...</source>
        <translation>In Datei drucken …</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>„%1“ gibt es schon.
Möchtest du die Datei überschreiben?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>„%1“ ist ein Ordner.
Wähle einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>In die Datei „%1“ lässt sich nicht schreiben.
Wähle einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Die Einstellungen für den beidseitigen Druck widersprechen sich. Möchtest du sie berichtigen?</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Ungültige Seitenangabe</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>„%1“ ist keine gültige Seitenangabe. Trenne Seiten und Bereiche mit „,“, verbinde Anfang und Ende eines Bereichs mit „-“ und achte darauf, dass sich die Bereiche nicht überschneiden.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>„Seiten pro Blatt“ und „Nur drucken“ lassen sich nicht zusammen verwenden.
Schalte eine der beiden Einstellungen aus.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Widersprüchliche Einstellungen für den beidseitigen Druck</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Einige erweiterte Einstellungen widersprechen sich. Möchtest du sie berichtigen?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Die Seiteneinstellungen widersprechen sich. Möchtest du sie berichtigen?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Widersprüchliche erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Widersprüchliche Seiteneinstellungen</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Einige Einstellungen widersprechen sich. Berichtige sie bitte.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Gib Seiten oder Bereiche an, durch Kommas getrennt. Ein Bereich sind zwei Zahlen mit einem Bindestrich dazwischen. Beispiel: 3,5-7,9 druckt die Seiten&#xa0;3, 5, 6, 7 und 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Nur drucken:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kurze Seite</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Output &amp;file:</source>
        <translation>Ausgabe&amp;datei:</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Der Dateiname bezeichnet einen Ordner</translation>
    </message>
</context>
<context>
    <name>qeva::About</name>
    <message>
        <source>About QEVA</source>
        <translation>Über QEVA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Portrait of the author</source>
        <translation>Porträt des Autors</translation>
    </message>
</context>
<context>
    <name>qeva::AnswerFileIO</name>
    <message>
        <source>QEVA: Save</source>
        <translation>QEVA: Speichern</translation>
    </message>
    <message>
        <source>The answers could not be saved to &quot;%1&quot;:
%2

No file was changed.</source>
        <translation>Die Antworten konnten nicht in „%1“ gespeichert werden:
%2

Es wurde keine Datei geändert.</translation>
    </message>
    <message>
        <source>QEVA: Open</source>
        <translation>QEVA: Öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened as an answer file:
%2

Nothing was loaded.</source>
        <translation>„%1“ konnte nicht als Antwortdatei geöffnet werden:
%2

Es wurde nichts geladen.</translation>
    </message>
</context>
<context>
    <name>qeva::Bells</name>
    <message>
        <source>Bells</source>
        <translation>Glocken</translation>
    </message>
    <message>
        <source>Two bells tied together with a ribbon</source>
        <translation>Zwei Glocken, mit einem Band zusammengebunden</translation>
    </message>
    <message>
        <source>Yeah, Yeah...</source>
        <translation>Ja, ja …</translation>
    </message>
</context>
<context>
    <name>qeva::CommandLine</name>
    <message>
        <source>QEVA asks 70 two-choice questions and shows your leaning on four type scales.</source>
        <translation>QEVA stellt 70&#xa0;Fragen mit je zwei Antworten und zeigt deine Neigung auf vier Typskalen.</translation>
    </message>
    <message>
        <source>Passed to Qt.</source>
        <translation>Wird an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI …]</translation>
    </message>
    <message>
        <source>--score needs at least one answer file.</source>
        <translation>--score braucht mindestens eine Antwortdatei.</translation>
    </message>
    <message>
        <source>--json goes with --score.</source>
        <translation>--json gibt es nur zusammen mit --score.</translation>
    </message>
    <message>
        <source>The questionnaire opens one answer file at a time; --score takes several.</source>
        <translation>Der Fragebogen öffnet nur eine Antwortdatei auf einmal; --score nimmt mehrere.</translation>
    </message>
    <message>
        <source>qeva: %1 Try &apos;qeva --help&apos;.</source>
        <translation>qeva: %1 Siehe „qeva --help“.</translation>
    </message>
    <message>
        <source>qeva: the scores could not be written: %1.</source>
        <translation>qeva: Die Auswertung konnte nicht ausgegeben werden: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Score each answer FILE without opening a window: print its type and the strength of each of the eight preferences that the result bars show.</source>
        <translation>Jede Antwort-DATEI auswerten, ohne ein Fenster zu öffnen: ihren Typ ausgeben und die Stärke jeder der acht Präferenzen, die die Ergebnisbalken zeigen.</translation>
    </message>
    <message>
        <source>With --score, print the scores as one JSON array.</source>
        <translation>Mit --score die Auswertung als ein JSON-Array ausgeben.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>qeva: the help could not be written: %1.</source>
        <translation>qeva: Die Hilfe konnte nicht ausgegeben werden: %1.</translation>
    </message>
    <message>
        <source>qeva: the version could not be written: %1.</source>
        <translation>qeva: Die Version konnte nicht ausgegeben werden: %1.</translation>
    </message>
    <message>
        <source>The answer file (.qev) to open in the questionnaire; with --score, the answer files to score.</source>
        <translation>Die Antwortdatei (.qev), die der Fragebogen öffnen soll; mit --score die Antwortdateien, die ausgewertet werden.</translation>
    </message>
</context>
<context>
    <name>qeva::Disclaimer</name>
    <message>
        <source>QEVA Calculator Disclaimer</source>
        <translation>QEVA-Rechner: Haftungsausschluss</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvo, the publisher&apos;s mark</source>
        <translation>Orvo, das Signet des Verlags</translation>
    </message>
</context>
<context>
    <name>qeva::DisplayConnection</name>
    <message>
        <source>qeva: no display could be opened: the Wayland display &quot;%1&quot; did not answer.</source>
        <translation>qeva: Es konnte keine Anzeige geöffnet werden: Die Wayland-Anzeige „%1“ hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>qeva: no display could be opened: the &quot;%1&quot; platform did not answer.</source>
        <translation>qeva: Es konnte keine Anzeige geöffnet werden: Die Plattform „%1“ hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>qeva: no display could be opened: the X display &quot;%1&quot; did not answer.</source>
        <translation>qeva: Es konnte keine Anzeige geöffnet werden: Die X-Anzeige „%1“ hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>qeva: no display could be opened, as neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>qeva: Es konnte keine Anzeige geöffnet werden, da weder DISPLAY noch WAYLAND_DISPLAY gesetzt ist.</translation>
    </message>
</context>
<context>
    <name>qeva::EndScreen</name>
    <message>
        <source>extroversion</source>
        <translation>Extraversion</translation>
    </message>
    <message>
        <source>introversion</source>
        <translation>Introversion</translation>
    </message>
    <message>
        <source>sensing</source>
        <translation>Empfinden</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>Intuition</translation>
    </message>
    <message>
        <source>thinking</source>
        <translation>Denken</translation>
    </message>
    <message>
        <source>feeling</source>
        <translation>Fühlen</translation>
    </message>
    <message>
        <source>judgement</source>
        <translation>Urteilen</translation>
    </message>
    <message>
        <source>perception</source>
        <translation>Wahrnehmen</translation>
    </message>
    <message>
        <source>QEVA Results</source>
        <translation>QEVA-Ergebnis</translation>
    </message>
    <message>
        <source>The following graph displays your tendency toward each end of the spectrum in each of the four QEVA categories :</source>
        <translation>Die Grafik zeigt, wie stark du in jeder der vier QEVA-Kategorien zum einen oder anderen Ende neigst:</translation>
    </message>
    <message>
        <source>Your QEVA type is :</source>
        <translation>Dein QEVA-Typ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your QEVA type is %1</source>
        <translation>Dein QEVA-Typ ist %1</translation>
    </message>
    <message>
        <source>Your QEVA type is : %1</source>
        <translation>Dein QEVA-Typ: %1</translation>
    </message>
    <message>
        <source>Strength of each preference, from 0 at the centre line to 100 at the end of a bar:</source>
        <translation>Stärke jeder Präferenz, von 0 an der Mittellinie bis 100 am Ende eines Balkens:</translation>
    </message>
    <message>
        <source>%1 %2 - %3 %4</source>
        <translation>%1 %2 – %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 percent</source>
        <translation>%1 %2 Prozent</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a letter of the type code and the name of its pole</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the two poles of a scale</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 percent toward %2 on the scale %3 – %4, from 0 at the centre line to 100 at the end of the bar</source>
        <translation>%1 Prozent in Richtung %2 auf der Skala %3 – %4, von 0 an der Mittellinie bis 100 am Ende des Balkens</translation>
    </message>
    <message>
        <source>The type code has one letter of each scale, in this order: %1. An X stands for a scale that leans to neither pole.</source>
        <translation>Der Typcode hat einen Buchstaben jeder Skala, in dieser Reihenfolge: %1. Ein X steht für eine Skala, die zu keinem Pol neigt.</translation>
    </message>
    <message>
        <source>Each figure is the strength of a preference, from 0 at the centre line to 100 at the end of its bar.</source>
        <translation>Jede Zahl ist die Stärke einer Präferenz, von 0 an der Mittellinie bis 100 am Ende ihres Balkens.</translation>
    </message>
</context>
<context>
    <name>qeva::FileChooser</name>
    <message>
        <source>QEVA Log Files (*.qev)</source>
        <translation>QEVA-Antwortdateien (*.qev)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ gibt es schon.
Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (it may be a pipe, a device or a socket), so nothing can be saved there.

Choose another name. Nothing was changed.</source>
        <translation>„%1“ ist keine gewöhnliche Datei (vielleicht eine Pipe, ein Gerät oder ein Socket), darum kann dort nichts gespeichert werden.

Wähle einen anderen Namen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>QEVA answer file</source>
        <translation>QEVA-Antwortdatei</translation>
    </message>
</context>
<context>
    <name>qeva::Instructions</name>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Tabulate</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Jump to #1</source>
        <translation>Zu Nr. 1</translation>
    </message>
    <message>
        <source>Current Question</source>
        <translation>Aktuelle Frage</translation>
    </message>
    <message>
        <source>Jump to #70</source>
        <translation>Zu Nr. 70</translation>
    </message>
    <message>
        <source>Back One</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward One</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Choice Buttons</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>QEVA: Instructions</source>
        <translation>QEVA: Anleitung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of the questionnaire window with its parts named</source>
        <translation>Bild des Fragebogenfensters mit den Namen seiner Teile</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation>ANLEITUNG</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The keys of the questionnaire: Space answers with the choice that has the keyboard and goes on to the next question; the arrow keys move between the two choices. Ctrl+F goes forward one question, Ctrl+B back one, Ctrl+J jumps to a question by its number. Tab reaches TABULATE RESULTS once all 70 questions are answered. Ctrl+S saves the answers, Ctrl+O opens them again, Ctrl+X exits, Ctrl+I shows these instructions again; F10 opens the menus.</source>
        <translation>Die Tasten des Fragebogens: Die Leertaste wählt die Antwort, auf der die Tastatur steht, und geht weiter zur nächsten Frage; die Pfeiltasten wechseln zwischen den beiden Antworten. Strg+F geht eine Frage vor, Strg+B eine zurück, Strg+J springt zu einer Frage nach ihrer Nummer. Tab erreicht ERGEBNIS AUSWERTEN, sobald alle 70&#xa0;Fragen beantwortet sind. Strg+S speichert die Antworten, Strg+O öffnet sie wieder, Strg+X beendet das Programm, Strg+I zeigt diese Anleitung wieder; F10 öffnet die Menüs.</translation>
    </message>
</context>
<context>
    <name>qeva::LeftAnswersOffer</name>
    <message>
        <source>QEVA</source>
        <translation>QEVA</translation>
    </message>
    <message>
        <source>QEVA ended last time before some answers were saved: %1 of 70 questions answered, at question %2.</source>
        <translation>QEVA wurde beim letzten Mal unerwartet beendet, bevor alle Antworten gespeichert waren: %1&#xa0;von&#xa0;70&#xa0;Fragen beantwortet, zuletzt bei Frage&#xa0;%2.</translation>
    </message>
    <message>
        <source>Restore these answers? Later keeps them for the next start; Discard removes them for good.</source>
        <translation>Diese Antworten wiederherstellen? „Später“ bewahrt sie für den nächsten Start auf; „Verwerfen“ entfernt sie endgültig.</translation>
    </message>
    <message>
        <source>Restore these answers instead of opening &quot;%1&quot;? Later keeps them for the next start and Discard removes them for good; either way that file then opens.</source>
        <translation>Diese Antworten wiederherstellen, statt „%1“ zu öffnen? „Später“ bewahrt sie für den nächsten Start auf und „Verwerfen“ entfernt sie endgültig; in beiden Fällen öffnet sich danach diese Datei.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>qeva::Question</name>
    <message>
        <source>QEVA! logo</source>
        <translation>QEVA!-Logo</translation>
    </message>
    <message>
        <source>TABULATE RESULTS</source>
        <translation>ERGEBNIS AUSWERTEN</translation>
    </message>
    <message>
        <source>First question</source>
        <translation>Erste Frage</translation>
    </message>
    <message>
        <source>Back one question</source>
        <translation>Eine Frage zurück</translation>
    </message>
    <message>
        <source>Forward one question</source>
        <translation>Eine Frage weiter</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Letzte Frage</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Firs&amp;t Question</source>
        <translation>&amp;Erste Frage</translation>
    </message>
    <message>
        <source>&amp;Back One</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Jump To</source>
        <translation>Zu &amp;Frage …</translation>
    </message>
    <message>
        <source>&amp;Forward One</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Last Question</source>
        <translation>&amp;Letzte Frage</translation>
    </message>
    <message>
        <source>&amp;Stuff</source>
        <translation>&amp;Kram</translation>
    </message>
    <message>
        <source>&amp;Bells</source>
        <translation>&amp;Glocken</translation>
    </message>
    <message>
        <source>&amp;Whistles</source>
        <translation>&amp;Pfeifen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>QEVA : Question #%1 of 70</source>
        <translation>QEVA: Frage %1 von 70</translation>
    </message>
    <message>
        <source>Question %1 of 70</source>
        <translation>Frage&#xa0;%1 von&#xa0;70</translation>
    </message>
    <message>
        <source>Jump To</source>
        <translation>Zu Frage</translation>
    </message>
    <message>
        <source>Please enter desired question number :</source>
        <translation>Nummer der gewünschten Frage:</translation>
    </message>
    <message>
        <source>QEVA</source>
        <translation>QEVA</translation>
    </message>
    <message>
        <source>Some answers have not been saved. Save them before they are lost?</source>
        <translation>Einige Antworten sind noch nicht gespeichert. Jetzt speichern, bevor sie verloren gehen?</translation>
    </message>
    <message>
        <source>Choose a save file</source>
        <translation>Datei zum Speichern wählen</translation>
    </message>
    <message>
        <source>Choose an file to open</source>
        <translation>Datei zum Öffnen wählen</translation>
    </message>
    <message>
        <source>%1 has appeared.</source>
        <translation>%1 ist erschienen.</translation>
    </message>
    <message>
        <source>QEVA: Save</source>
        <translation>QEVA: Speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in the folder where QEVA keeps unsaved answers for itself, under a name QEVA would take for its own and remove.

Choose another name or folder. No file was changed.</source>
        <translation>„%1“ liegt in dem Ordner, in dem QEVA ungespeicherte Antworten für sich aufbewahrt, unter einem Namen, den QEVA für einen eigenen halten und entfernen würde.

Wähle einen anderen Namen oder Ordner. Es wurde keine Datei geändert.</translation>
    </message>
    <message>
        <source>QEVA cannot keep a copy of your unsaved answers in case it ends unexpectedly: %1.

Answering goes on as before; save your answers to keep them.</source>
        <translation>QEVA kann keine Kopie deiner ungespeicherten Antworten für den Fall aufbewahren, dass es unerwartet endet: %1.

Du kannst wie bisher weiter antworten; speichere deine Antworten, um sie zu behalten.</translation>
    </message>
    <message>
        <source>#%1 to #%2</source>
        <translation>#%1 bis #%2</translation>
    </message>
    <message>
        <source>Not answered yet: %1.

TABULATE RESULTS appears once all 70 questions are answered.</source>
        <translation>Noch nicht beantwortet: %1.

ERGEBNIS AUSWERTEN erscheint, sobald du alle 70&#xa0;Fragen beantwortet hast.</translation>
    </message>
    <message>
        <source>&amp;Go to #%1</source>
        <translation>&amp;Zu Frage&#xa0;%1 gehen</translation>
    </message>
    <message>
        <source>&amp;Stay here</source>
        <translation>&amp;Hier bleiben</translation>
    </message>
</context>
<context>
    <name>qeva::Recovery</name>
    <message>
        <source>unsaved answers cannot be kept: %1</source>
        <translation>Ungespeicherte Antworten können nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be opened (%2)</source>
        <translation>Der Ordner %1 lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>In den Ordner %1 lässt sich nicht schreiben (%2)</translation>
    </message>
    <message>
        <source>every recovery slot in %1 is taken</source>
        <translation>Alle Wiederherstellungsplätze in %1 sind belegt</translation>
    </message>
    <message>
        <source>the old recovery file %1 could not be removed (%2)</source>
        <translation>Die alte Wiederherstellungsdatei %1 konnte nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>In die Datei %1 lässt sich nicht schreiben (%2)</translation>
    </message>
    <message>
        <source>the disk did not take the file %1 (%2)</source>
        <translation>Der Datenträger hat die Datei %1 nicht angenommen (%2)</translation>
    </message>
    <message>
        <source>the damaged recovery file %1 could not be removed (%2)</source>
        <translation>Die beschädigte Wiederherstellungsdatei %1 konnte nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>the recovery file %1 could not be removed (%2)</source>
        <translation>Die Wiederherstellungsdatei %1 konnte nicht entfernt werden (%2)</translation>
    </message>
</context>
<context>
    <name>qeva::RefusalText</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>a number far too large</source>
        <translation>eine viel zu große Zahl</translation>
    </message>
    <message>
        <source>Line %1 does not end within the first %2 bytes, so this is not an answer file.</source>
        <translation>Zeile&#xa0;%1 endet nicht innerhalb der ersten %2&#xa0;Bytes, also ist dies keine Antwortdatei.</translation>
    </message>
    <message>
        <source>Line 1 is missing: the file is empty.</source>
        <translation>Zeile&#xa0;1 fehlt: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Line %1 is missing: the file ends after line %2 of 71.</source>
        <translation>Zeile&#xa0;%1 fehlt: Die Datei endet nach Zeile&#xa0;%2 von&#xa0;71.</translation>
    </message>
    <message>
        <source>Line %1 holds the control character %2, so this is not a text file.</source>
        <translation>Zeile&#xa0;%1 enthält das Steuerzeichen %2, also ist dies keine Textdatei.</translation>
    </message>
    <message>
        <source>Line 1 reads as %1, but it must hold the number of the question shown, 1 to 70.</source>
        <translation>Zeile&#xa0;1 wird als %1 gelesen, muss aber die Nummer der angezeigten Frage enthalten, 1 bis 70.</translation>
    </message>
    <message>
        <source>Line %1 reads as %2, but an answer line holds only 0 (no answer), 1 or 2.</source>
        <translation>Zeile&#xa0;%1 wird als %2 gelesen, eine Antwortzeile enthält aber nur 0 (keine Antwort), 1 oder 2.</translation>
    </message>
    <message>
        <source>could not be opened as an answer file: %1</source>
        <translation>konnte nicht als Antwortdatei geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot be scored: 1 of the 70 questions has no answer (question %1).</source>
        <translation>lässt sich nicht auswerten: 1&#xa0;der&#xa0;70&#xa0;Fragen hat keine Antwort (Frage&#xa0;%1).</translation>
    </message>
    <message>
        <source>cannot be scored: %1 of the 70 questions have no answer (questions %2).</source>
        <translation>lässt sich nicht auswerten: %1&#xa0;der&#xa0;70&#xa0;Fragen haben keine Antwort (Fragen&#xa0;%2).</translation>
    </message>
</context>
<context>
    <name>qeva::ResultExport</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>QEVA results %1</source>
        <translation>QEVA-Ergebnis %1</translation>
    </message>
    <message>
        <source>QEVA Results</source>
        <translation>QEVA-Ergebnis</translation>
    </message>
    <message>
        <source>QEVA: Save</source>
        <translation>QEVA: Speichern</translation>
    </message>
    <message>
        <source>The results could not be saved to &quot;%1&quot;:
%2

No file was changed.</source>
        <translation>Das Ergebnis konnte nicht in „%1“ gespeichert werden:
%2

Es wurde keine Datei geändert.</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Ergebnis drucken</translation>
    </message>
    <message>
        <source>QEVA: Print</source>
        <translation>QEVA: Drucken</translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation>Das Ergebnis konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The results could not be printed to &quot;%1&quot;.</source>
        <translation>Das Ergebnis konnte nicht in „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>Printing is not available:
%1</source>
        <translation>Drucken ist nicht verfügbar:
%1</translation>
    </message>
    <message>
        <source>The results were copied.</source>
        <translation>Das Ergebnis wurde kopiert.</translation>
    </message>
    <message>
        <source>The results were saved to &quot;%1&quot;.</source>
        <translation>Das Ergebnis wurde in „%1“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>qeva::SafeWrite</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>qeva::StandardButtons</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>qeva::SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Ordner</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Die Programmdatei ist belegt</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ungültige Verknüpfung über Gerätegrenzen hinweg</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Die Ressource ist zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Datenübergabe unterbrochen (broken pipe)</translation>
    </message>
</context>
<context>
    <name>qeva::Whistles</name>
    <message>
        <source>Whistles</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>A duck in flight</source>
        <translation>Eine fliegende Ente</translation>
    </message>
    <message>
        <source>(don&apos;t ask)</source>
        <translation>(frag nicht)</translation>
    </message>
    <message>
        <source>Whatever</source>
        <translation>Egal</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>qeva::texts</name>
    <message>
        <source>QUICK EGO VALUE ANALYSIS (QEVA) CALCULATOR</source>
        <translation>QUICK EGO VALUE ANALYSIS: DER QEVA-RECHNER</translation>
    </message>
    <message>
        <source>The Quick Ego Value Analysis (QEVA) is a popular personality profiling system.  This test is taken from the book Sixteen Ways to Be You, by Marisa Kettlewell-Doane (Orvo).  The Author of this program does not imply any knowledge of the field of personality typing of any kind, and does not guarantee the accuracy of the results of the QEVA typing system.  This program is intended for personal entertainment only, and by clicking the &quot;OK&quot; button below, you disavow the author of this program from any liability which may ensue from its use.</source>
        <translation>Die Quick Ego Value Analysis (QEVA) ist ein beliebtes System zur Bestimmung der Persönlichkeit. Der Fragebogen stammt aus dem Buch „Sixteen Ways to Be You“ von Marisa Kettlewell-Doane (Orvo). Der Autor dieses Programms beansprucht keinerlei Fachwissen über Persönlichkeitstypen und übernimmt keine Gewähr für die Richtigkeit der Ergebnisse des QEVA-Typensystems. Das Programm dient allein der Unterhaltung; mit einem Klick auf „OK“ stellst du den Autor von jeder Haftung frei, die aus seiner Nutzung entstehen könnte.</translation>
    </message>
    <message>
        <source>QEVA was written by Tobias Wrenfield in December 2026 and is published by Orvo.  Please send your questions, comments and suggestions by e-mail to qeva@example.org.  This is likely to be the first and only version of the program, and this address may no longer be valid after December 2027.</source>
        <translation>QEVA wurde im Dezember&#xa0;2026 von Tobias Wrenfield geschrieben und erscheint bei Orvo. Fragen, Anmerkungen und Vorschläge schick bitte per E-Mail an qeva@example.org. Dies ist wohl die erste und einzige Version des Programms, und die Adresse gilt nach Dezember&#xa0;2027 womöglich nicht mehr.</translation>
    </message>
    <message>
        <source>Simply answer the questions with the first thing that comes to mind, by selecting the appropriate button.  The program will automatically advance to the next question.  If you have made a mistake, you can move from question to question using the navigation buttons, as outlined below, or by using the Navigate menu options.  The Menus allow you to save your questionnaire, re-load saved questionairres, start over, quit, and access this help screen, among other things.  There are 70 questions.  When you&apos;ve answered all of the questions, a button will appear allowing you to tabulate your results.  Descriptions of each type are not included with this program.  Anyone interested in a thorough analysis should read The Sixteen Type Companion by A. Brody-Faircloth.  The results page also mentions a WWW address where you can find additional type information.</source>
        <translation>Beantworte jede Frage einfach mit dem, was dir zuerst in den Sinn kommt, indem du die passende Antwort wählst. Das Programm geht dann von selbst zur nächsten Frage. Hast du dich vertan, kommst du mit den unten gezeigten Schaltflächen oder dem Menü „Gehe zu“ von Frage zu Frage. Über die Menüs kannst du unter anderem deine Antworten speichern, gespeicherte wieder öffnen, neu beginnen, das Programm beenden und diese Anleitung aufrufen. Es gibt 70&#xa0;Fragen. Sind alle beantwortet, erscheint eine Schaltfläche, mit der du dein Ergebnis auswertest. Beschreibungen der Typen liegen dem Programm nicht bei. Wer eine gründliche Analyse sucht, sollte „The Sixteen Type Companion“ von A.&#xa0;Brody-Faircloth lesen. Das Ergebnisfenster nennt außerdem eine Webadresse mit weiteren Angaben zu den Typen.</translation>
    </message>
    <message>
        <source>NOTE: Besides The Sixteen Type Companion, descriptions of the sixteen personality types can be found at www.example.org/types.  If your type includes one or more X values, read the types for each combination of the remaining letters and blend the concepts therein.</source>
        <translation>HINWEIS: Die sechzehn Typen beschreiben „The Sixteen Type Companion“ und www.example.org/types. Die Buchstaben: E/I Extraversion/Introversion, S/N Empfinden/Intuition, T/F Denken/Fühlen, J/P Urteilen/Wahrnehmen. Steht in deinem Typ ein X, lies die Typen mit jedem Buchstaben seines Paars und verbinde sie.</translation>
    </message>
</context>
</TS>
