<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Items</name>
    <message>
        <source>At a party do you :</source>
        <comment>item 1</comment>
        <translation>En una fiesta, ¿te relacionas:</translation>
    </message>
    <message>
        <source>interact with many, including strangers</source>
        <comment>item 1, E</comment>
        <translation>con muchos, incluso con desconocidos?</translation>
    </message>
    <message>
        <source>interact with a few, known to you</source>
        <comment>item 1, I</comment>
        <translation>con unos pocos a los que ya conoces?</translation>
    </message>
    <message>
        <source>When people talk to you do you go more by :</source>
        <comment>item 2</comment>
        <translation>Cuando alguien te habla, ¿te guías por:</translation>
    </message>
    <message>
        <source>the words they actually say</source>
        <comment>item 2, S</comment>
        <translation>lo que dice, al pie de la letra?</translation>
    </message>
    <message>
        <source>what you sense lies behind them</source>
        <comment>item 2, N</comment>
        <translation>lo que se lee entre líneas?</translation>
    </message>
    <message>
        <source>In a museum are you drawn more to :</source>
        <comment>item 3</comment>
        <translation>En un museo, ¿te atraen más:</translation>
    </message>
    <message>
        <source>the objects and how they were made</source>
        <comment>item 3, S</comment>
        <translation>los objetos y cómo se hicieron?</translation>
    </message>
    <message>
        <source>the ideas and stories behind them</source>
        <comment>item 3, N</comment>
        <translation>las ideas y las historias que hay detrás?</translation>
    </message>
    <message>
        <source>When a friend tells you something hard to believe do you :</source>
        <comment>item 4</comment>
        <translation>Cuando un amigo te cuenta algo difícil de creer:</translation>
    </message>
    <message>
        <source>ask what makes them so sure</source>
        <comment>item 4, T</comment>
        <translation>¿le preguntas cómo puede estar tan seguro?</translation>
    </message>
    <message>
        <source>give them the benefit of the doubt</source>
        <comment>item 4, F</comment>
        <translation>¿le concedes el beneficio de la duda?</translation>
    </message>
    <message>
        <source>When someone criticises your work do you prefer them :</source>
        <comment>item 5</comment>
        <translation>Cuando alguien critica tu trabajo, ¿prefieres que sea:</translation>
    </message>
    <message>
        <source>frank, with nothing held back</source>
        <comment>item 5, T</comment>
        <translation>franco, sin callarse nada?</translation>
    </message>
    <message>
        <source>kind, with the good points first</source>
        <comment>item 5, F</comment>
        <translation>amable, empezando por lo bueno?</translation>
    </message>
    <message>
        <source>Before a trip do you :</source>
        <comment>item 6</comment>
        <translation>Antes de un viaje, ¿sueles:</translation>
    </message>
    <message>
        <source>book the rooms and plan each day</source>
        <comment>item 6, J</comment>
        <translation>reservar el alojamiento y planear cada día?</translation>
    </message>
    <message>
        <source>work things out as you go along</source>
        <comment>item 6, P</comment>
        <translation>ir resolviéndolo todo sobre la marcha?</translation>
    </message>
    <message>
        <source>Is your desk usually :</source>
        <comment>item 7</comment>
        <translation>¿Tu escritorio suele estar:</translation>
    </message>
    <message>
        <source>tidy, with everything in its place</source>
        <comment>item 7, J</comment>
        <translation>ordenado, con cada cosa en su sitio?</translation>
    </message>
    <message>
        <source>covered with things you may need soon</source>
        <comment>item 7, P</comment>
        <translation>cubierto de cosas que pronto podrías necesitar?</translation>
    </message>
    <message>
        <source>Given the choice do you prefer to work :</source>
        <comment>item 8</comment>
        <translation>Si puedes elegir, ¿prefieres trabajar:</translation>
    </message>
    <message>
        <source>with others, sharing ideas as you go</source>
        <comment>item 8, E</comment>
        <translation>con otros, intercambiando ideas sobre la marcha?</translation>
    </message>
    <message>
        <source>by yourself, following your own thoughts</source>
        <comment>item 8, I</comment>
        <translation>a solas, siguiendo tus propias ideas?</translation>
    </message>
    <message>
        <source>When learning a new board game do you :</source>
        <comment>item 9</comment>
        <translation>Cuando aprendes un juego de mesa nuevo, ¿sueles:</translation>
    </message>
    <message>
        <source>learn what each piece does, one by one</source>
        <comment>item 9, S</comment>
        <translation>ver una a una qué hace cada pieza?</translation>
    </message>
    <message>
        <source>look for the idea behind the whole game</source>
        <comment>item 9, N</comment>
        <translation>buscar la idea que hay detrás del juego?</translation>
    </message>
    <message>
        <source>Would you rather be known as :</source>
        <comment>item 10</comment>
        <translation>¿Preferirías que te conocieran como:</translation>
    </message>
    <message>
        <source>a sensible, down-to-earth person</source>
        <comment>item 10, S</comment>
        <translation>una persona sensata y con los pies en la tierra?</translation>
    </message>
    <message>
        <source>an imaginative, inventive person</source>
        <comment>item 10, N</comment>
        <translation>una persona imaginativa e inventiva?</translation>
    </message>
    <message>
        <source>When someone lets you down a second time do you :</source>
        <comment>item 11</comment>
        <translation>Cuando alguien te falla por segunda vez:</translation>
    </message>
    <message>
        <source>tell them firmly it must not happen again</source>
        <comment>item 11, T</comment>
        <translation>¿le dejas claro que no debe volver a pasar?</translation>
    </message>
    <message>
        <source>forgive them and give them another chance</source>
        <comment>item 11, F</comment>
        <translation>¿lo perdonas y le das otra oportunidad?</translation>
    </message>
    <message>
        <source>When you have to give bad news do you :</source>
        <comment>item 12</comment>
        <translation>Cuando tienes que dar una mala noticia, ¿sueles:</translation>
    </message>
    <message>
        <source>state the facts plainly and clearly</source>
        <comment>item 12, T</comment>
        <translation>exponer los hechos sin rodeos y con claridad?</translation>
    </message>
    <message>
        <source>choose your words to soften the blow</source>
        <comment>item 12, F</comment>
        <translation>elegir las palabras para suavizar el golpe?</translation>
    </message>
    <message>
        <source>On a free Saturday would you rather :</source>
        <comment>item 13</comment>
        <translation>Un sábado libre, ¿preferirías:</translation>
    </message>
    <message>
        <source>follow a plan made earlier in the week</source>
        <comment>item 13, J</comment>
        <translation>seguir un plan hecho días antes?</translation>
    </message>
    <message>
        <source>see where the day takes you</source>
        <comment>item 13, P</comment>
        <translation>ver adónde te lleva el día?</translation>
    </message>
    <message>
        <source>When shopping for clothes do you :</source>
        <comment>item 14</comment>
        <translation>Cuando vas a comprar ropa:</translation>
    </message>
    <message>
        <source>know what you want before you set out</source>
        <comment>item 14, J</comment>
        <translation>¿sabes qué quieres antes de salir?</translation>
    </message>
    <message>
        <source>browse and pick what catches your eye</source>
        <comment>item 14, P</comment>
        <translation>¿miras y eliges lo que te llama la atención?</translation>
    </message>
    <message>
        <source>When something has made you happy do you :</source>
        <comment>item 15</comment>
        <translation>Cuando algo te ha hecho feliz, ¿sueles:</translation>
    </message>
    <message>
        <source>let it show and talk about it</source>
        <comment>item 15, E</comment>
        <translation>mostrarlo y contárselo a los demás?</translation>
    </message>
    <message>
        <source>enjoy it quietly, without much show</source>
        <comment>item 15, I</comment>
        <translation>disfrutarlo en silencio, sin aspavientos?</translation>
    </message>
    <message>
        <source>When giving directions do you describe :</source>
        <comment>item 16</comment>
        <translation>Cuando explicas cómo llegar a un sitio, ¿describes:</translation>
    </message>
    <message>
        <source>each landmark, street name and turning</source>
        <comment>item 16, S</comment>
        <translation>cada referencia, calle y giro?</translation>
    </message>
    <message>
        <source>the general shape of the route</source>
        <comment>item 16, N</comment>
        <translation>la forma general del recorrido?</translation>
    </message>
    <message>
        <source>When choosing a book to read do you prefer :</source>
        <comment>item 17</comment>
        <translation>Al elegir un libro, ¿prefieres uno:</translation>
    </message>
    <message>
        <source>books rich in true-to-life detail</source>
        <comment>item 17, S</comment>
        <translation>lleno de detalles realistas?</translation>
    </message>
    <message>
        <source>books rich in ideas and hidden meaning</source>
        <comment>item 17, N</comment>
        <translation>lleno de ideas y significados ocultos?</translation>
    </message>
    <message>
        <source>When choosing a gift do you think first of :</source>
        <comment>item 18</comment>
        <translation>Al elegir un regalo para alguien, ¿piensas primero en:</translation>
    </message>
    <message>
        <source>what would be most useful to them</source>
        <comment>item 18, T</comment>
        <translation>lo que le resultaría más útil?</translation>
    </message>
    <message>
        <source>what would mean the most to them</source>
        <comment>item 18, F</comment>
        <translation>lo que más significaría para esa persona?</translation>
    </message>
    <message>
        <source>When a friend acts out of character do you think about :</source>
        <comment>item 19</comment>
        <translation>Si un amigo no se comporta como suele, ¿piensas en:</translation>
    </message>
    <message>
        <source>what reasons they might have had</source>
        <comment>item 19, T</comment>
        <translation>qué razones puede haber tenido?</translation>
    </message>
    <message>
        <source>what they might have been feeling</source>
        <comment>item 19, F</comment>
        <translation>cómo se puede estar sintiendo?</translation>
    </message>
    <message>
        <source>When it comes to household chores do you :</source>
        <comment>item 20</comment>
        <translation>Con las tareas de la casa, ¿sueles:</translation>
    </message>
    <message>
        <source>keep to a set day for each one</source>
        <comment>item 20, J</comment>
        <translation>tener un día fijo para cada una?</translation>
    </message>
    <message>
        <source>do them whenever the mood strikes</source>
        <comment>item 20, P</comment>
        <translation>hacerlas cuando te apetece?</translation>
    </message>
    <message>
        <source>When a deadline is weeks away do you :</source>
        <comment>item 21</comment>
        <translation>Cuando un plazo vence dentro de unas semanas, ¿sueles:</translation>
    </message>
    <message>
        <source>start early and keep a steady pace</source>
        <comment>item 21, J</comment>
        <translation>empezar pronto y llevar un ritmo constante?</translation>
    </message>
    <message>
        <source>do your best work close to the end</source>
        <comment>item 21, P</comment>
        <translation>rendir al máximo cerca del final?</translation>
    </message>
    <message>
        <source>In a meeting do your ideas tend to :</source>
        <comment>item 22</comment>
        <translation>En una reunión, ¿tus ideas suelen tomar forma:</translation>
    </message>
    <message>
        <source>take shape as you speak</source>
        <comment>item 22, E</comment>
        <translation>mientras hablas?</translation>
    </message>
    <message>
        <source>take shape before you speak</source>
        <comment>item 22, I</comment>
        <translation>antes de que hables?</translation>
    </message>
    <message>
        <source>When telling a friend about a film do you :</source>
        <comment>item 23</comment>
        <translation>Cuando le cuentas una película a un amigo, ¿sueles:</translation>
    </message>
    <message>
        <source>retell what happens, scene by scene</source>
        <comment>item 23, S</comment>
        <translation>relatar lo que pasa, escena por escena?</translation>
    </message>
    <message>
        <source>explain what you think it was about</source>
        <comment>item 23, N</comment>
        <translation>explicar de qué crees que trataba?</translation>
    </message>
    <message>
        <source>When getting to know a new neighbour do you go by :</source>
        <comment>item 24</comment>
        <translation>Al conocer a un vecino nuevo, ¿te guías por:</translation>
    </message>
    <message>
        <source>what they say and do from day to day</source>
        <comment>item 24, S</comment>
        <translation>lo que dice y hace día a día?</translation>
    </message>
    <message>
        <source>the impression they give as a whole</source>
        <comment>item 24, N</comment>
        <translation>la impresión que da en conjunto?</translation>
    </message>
    <message>
        <source>When a team-mate makes a mistake do you :</source>
        <comment>item 25</comment>
        <translation>Cuando un compañero comete un error:</translation>
    </message>
    <message>
        <source>point it out so it gets put right</source>
        <comment>item 25, T</comment>
        <translation>¿se lo señalas para que se corrija?</translation>
    </message>
    <message>
        <source>first think how they will take it</source>
        <comment>item 25, F</comment>
        <translation>¿piensas primero en cómo se lo tomará?</translation>
    </message>
    <message>
        <source>When you want to win someone over do you :</source>
        <comment>item 26</comment>
        <translation>Cuando quieres convencer a alguien, ¿sueles:</translation>
    </message>
    <message>
        <source>set out your reasons, point by point</source>
        <comment>item 26, T</comment>
        <translation>exponer tus razones punto por punto?</translation>
    </message>
    <message>
        <source>speak to what they care about</source>
        <comment>item 26, F</comment>
        <translation>hablarle de lo que le importa?</translation>
    </message>
    <message>
        <source>Are your meals for the week usually :</source>
        <comment>item 27</comment>
        <translation>¿Tus comidas de la semana suelen estar:</translation>
    </message>
    <message>
        <source>planned and shopped for in advance</source>
        <comment>item 27, J</comment>
        <translation>planificadas y compradas de antemano?</translation>
    </message>
    <message>
        <source>decided on the day, by what you fancy</source>
        <comment>item 27, P</comment>
        <translation>decididas el mismo día, según te apetezca?</translation>
    </message>
    <message>
        <source>When you start a project do you :</source>
        <comment>item 28</comment>
        <translation>Cuando empiezas un proyecto, ¿sueles:</translation>
    </message>
    <message>
        <source>set out the steps and follow them</source>
        <comment>item 28, J</comment>
        <translation>fijar los pasos y seguirlos?</translation>
    </message>
    <message>
        <source>dive in and adjust as you go</source>
        <comment>item 28, P</comment>
        <translation>lanzarte y ajustar sobre la marcha?</translation>
    </message>
    <message>
        <source>Do people who have just met you usually feel they :</source>
        <comment>item 29</comment>
        <translation>¿La gente que acaba de conocerte suele sentir que:</translation>
    </message>
    <message>
        <source>already know you quite well</source>
        <comment>item 29, E</comment>
        <translation>ya te conoce bastante bien?</translation>
    </message>
    <message>
        <source>have yet to get to know you</source>
        <comment>item 29, I</comment>
        <translation>aún le falta conocerte?</translation>
    </message>
    <message>
        <source>At school did you prefer lessons with :</source>
        <comment>item 30</comment>
        <translation>En el colegio, ¿preferías las clases con:</translation>
    </message>
    <message>
        <source>facts, figures and clear answers</source>
        <comment>item 30, S</comment>
        <translation>datos, cifras y respuestas claras?</translation>
    </message>
    <message>
        <source>theories and open questions</source>
        <comment>item 30, N</comment>
        <translation>teorías y preguntas abiertas?</translation>
    </message>
    <message>
        <source>When guessing how things will turn out do you trust :</source>
        <comment>item 31</comment>
        <translation>Al prever cómo saldrá algo, ¿te fías de:</translation>
    </message>
    <message>
        <source>what has happened before</source>
        <comment>item 31, S</comment>
        <translation>lo que ha pasado otras veces?</translation>
    </message>
    <message>
        <source>a hunch about how they will go</source>
        <comment>item 31, N</comment>
        <translation>una corazonada sobre cómo irá?</translation>
    </message>
    <message>
        <source>When a friend asks for advice do you :</source>
        <comment>item 32</comment>
        <translation>Cuando un amigo te pide consejo:</translation>
    </message>
    <message>
        <source>help them weigh the pros and cons</source>
        <comment>item 32, T</comment>
        <translation>¿lo ayudas a sopesar los pros y los contras?</translation>
    </message>
    <message>
        <source>listen and offer comfort first</source>
        <comment>item 32, F</comment>
        <translation>¿primero lo escuchas y lo consuelas?</translation>
    </message>
    <message>
        <source>Would you rather be known as :</source>
        <comment>item 33</comment>
        <translation>¿Preferirías que te conocieran como:</translation>
    </message>
    <message>
        <source>someone with a sharp, logical mind</source>
        <comment>item 33, T</comment>
        <translation>alguien de mente aguda y lógica?</translation>
    </message>
    <message>
        <source>someone with a warm, generous heart</source>
        <comment>item 33, F</comment>
        <translation>alguien de corazón cálido y generoso?</translation>
    </message>
    <message>
        <source>In a new job do you first :</source>
        <comment>item 34</comment>
        <translation>En un trabajo nuevo, ¿qué haces primero:</translation>
    </message>
    <message>
        <source>set yourself a fixed daily routine</source>
        <comment>item 34, J</comment>
        <translation>fijarte una rutina diaria?</translation>
    </message>
    <message>
        <source>keep your days flexible for a while</source>
        <comment>item 34, P</comment>
        <translation>mantener cierta flexibilidad durante un tiempo?</translation>
    </message>
    <message>
        <source>When you face a big decision do you :</source>
        <comment>item 35</comment>
        <translation>Ante una decisión importante, ¿sueles:</translation>
    </message>
    <message>
        <source>make up your mind and move on</source>
        <comment>item 35, J</comment>
        <translation>decidirte y pasar a otra cosa?</translation>
    </message>
    <message>
        <source>keep your options open as long as you can</source>
        <comment>item 35, P</comment>
        <translation>mantener tus opciones abiertas todo lo posible?</translation>
    </message>
    <message>
        <source>On a free Saturday would you rather :</source>
        <comment>item 36</comment>
        <translation>Un sábado libre, ¿preferirías:</translation>
    </message>
    <message>
        <source>be somewhere busy and full of life</source>
        <comment>item 36, E</comment>
        <translation>estar en algún sitio animado y lleno de vida?</translation>
    </message>
    <message>
        <source>be somewhere quiet and peaceful</source>
        <comment>item 36, I</comment>
        <translation>estar en algún sitio tranquilo y apacible?</translation>
    </message>
    <message>
        <source>When you explain something do you tend to use :</source>
        <comment>item 37</comment>
        <translation>Cuando explicas algo, ¿sueles recurrir a:</translation>
    </message>
    <message>
        <source>facts and real-life examples</source>
        <comment>item 37, S</comment>
        <translation>datos y ejemplos de la vida real?</translation>
    </message>
    <message>
        <source>images and comparisons</source>
        <comment>item 37, N</comment>
        <translation>imágenes y comparaciones?</translation>
    </message>
    <message>
        <source>In conversation do you enjoy talking about :</source>
        <comment>item 38</comment>
        <translation>En una conversación, ¿disfrutas hablando de:</translation>
    </message>
    <message>
        <source>things that have actually happened</source>
        <comment>item 38, S</comment>
        <translation>cosas que han pasado de verdad?</translation>
    </message>
    <message>
        <source>what might happen one day</source>
        <comment>item 38, N</comment>
        <translation>lo que podría pasar algún día?</translation>
    </message>
    <message>
        <source>When choosing someone for a team do you look at :</source>
        <comment>item 39</comment>
        <translation>Al elegir a alguien para un equipo, ¿te fijas en:</translation>
    </message>
    <message>
        <source>their skills and their record</source>
        <comment>item 39, T</comment>
        <translation>sus capacidades y su trayectoria?</translation>
    </message>
    <message>
        <source>how well they will get on with others</source>
        <comment>item 39, F</comment>
        <translation>lo bien que se llevará con los demás?</translation>
    </message>
    <message>
        <source>When you look at someone&apos;s work do you first notice :</source>
        <comment>item 40</comment>
        <translation>Cuando miras el trabajo de otra persona, ¿qué ves primero:</translation>
    </message>
    <message>
        <source>what could have been done better</source>
        <comment>item 40, T</comment>
        <translation>lo que se podría haber hecho mejor?</translation>
    </message>
    <message>
        <source>what has been done well</source>
        <comment>item 40, F</comment>
        <translation>lo que está bien hecho?</translation>
    </message>
    <message>
        <source>When you have many things to get done do you :</source>
        <comment>item 41</comment>
        <translation>Cuando tienes muchas cosas que hacer, ¿sueles:</translation>
    </message>
    <message>
        <source>write a list and work down it</source>
        <comment>item 41, J</comment>
        <translation>hacer una lista e ir tachando?</translation>
    </message>
    <message>
        <source>do them as they come to mind</source>
        <comment>item 41, P</comment>
        <translation>hacerlas según se te van ocurriendo?</translation>
    </message>
    <message>
        <source>When you arrange to meet a friend do you :</source>
        <comment>item 42</comment>
        <translation>Cuando quedas con un amigo, ¿sueles:</translation>
    </message>
    <message>
        <source>fix the time and place well ahead</source>
        <comment>item 42, J</comment>
        <translation>fijar la hora y el sitio con tiempo?</translation>
    </message>
    <message>
        <source>agree to sort it out nearer the day</source>
        <comment>item 42, P</comment>
        <translation>concretarlo más cerca de la fecha?</translation>
    </message>
    <message>
        <source>In a new job do you first :</source>
        <comment>item 43</comment>
        <translation>En un trabajo nuevo, ¿qué haces primero:</translation>
    </message>
    <message>
        <source>introduce yourself to the whole team</source>
        <comment>item 43, E</comment>
        <translation>presentarte a todo el equipo?</translation>
    </message>
    <message>
        <source>get to know one or two people well</source>
        <comment>item 43, I</comment>
        <translation>conocer bien a una o dos personas?</translation>
    </message>
    <message>
        <source>On a free Saturday would you rather :</source>
        <comment>item 44</comment>
        <translation>Un sábado libre, ¿preferirías:</translation>
    </message>
    <message>
        <source>work with your hands on something useful</source>
        <comment>item 44, S</comment>
        <translation>hacer algo útil con las manos?</translation>
    </message>
    <message>
        <source>explore a new idea or subject</source>
        <comment>item 44, N</comment>
        <translation>explorar una idea o un tema nuevos?</translation>
    </message>
    <message>
        <source>In your work would you rather :</source>
        <comment>item 45</comment>
        <translation>En tu trabajo, ¿preferirías:</translation>
    </message>
    <message>
        <source>use skills you have already mastered</source>
        <comment>item 45, S</comment>
        <translation>usar destrezas que ya dominas?</translation>
    </message>
    <message>
        <source>keep finding new ways of doing things</source>
        <comment>item 45, N</comment>
        <translation>buscar siempre nuevas formas de hacer las cosas?</translation>
    </message>
    <message>
        <source>Which teacher would you rather have :</source>
        <comment>item 46</comment>
        <translation>¿Qué profesor preferirías tener:</translation>
    </message>
    <message>
        <source>one who is strict but always fair</source>
        <comment>item 46, T</comment>
        <translation>uno estricto pero siempre justo?</translation>
    </message>
    <message>
        <source>one who is kind and understanding</source>
        <comment>item 46, F</comment>
        <translation>uno amable y comprensivo?</translation>
    </message>
    <message>
        <source>When making a hard choice do you rely on :</source>
        <comment>item 47</comment>
        <translation>Ante una elección difícil, ¿te basas en:</translation>
    </message>
    <message>
        <source>what careful, logical reasoning tells you</source>
        <comment>item 47, T</comment>
        <translation>lo que te dice un razonamiento lógico y cuidadoso?</translation>
    </message>
    <message>
        <source>what matters most to you personally</source>
        <comment>item 47, F</comment>
        <translation>lo que más te importa a ti personalmente?</translation>
    </message>
    <message>
        <source>Do you like rules and routines to be :</source>
        <comment>item 48</comment>
        <translation>¿Cómo prefieres que sean las normas y las rutinas:</translation>
    </message>
    <message>
        <source>clear, and kept the same every time</source>
        <comment>item 48, J</comment>
        <translation>claras y siempre las mismas?</translation>
    </message>
    <message>
        <source>loose, and changed to suit the moment</source>
        <comment>item 48, P</comment>
        <translation>flexibles y adaptables a cada momento?</translation>
    </message>
    <message>
        <source>When ordering in a restaurant do you :</source>
        <comment>item 49</comment>
        <translation>Cuando pides en un restaurante, ¿sueles:</translation>
    </message>
    <message>
        <source>settle on a dish quickly</source>
        <comment>item 49, J</comment>
        <translation>decidirte rápido por un plato?</translation>
    </message>
    <message>
        <source>keep browsing until the waiter comes</source>
        <comment>item 49, P</comment>
        <translation>mirar la carta hasta que llega el camarero?</translation>
    </message>
    <message>
        <source>When you wait with nothing to do does your mind turn :</source>
        <comment>item 50</comment>
        <translation>Cuando esperas sin nada que hacer, ¿tu mente se va:</translation>
    </message>
    <message>
        <source>outward, to what goes on around you</source>
        <comment>item 50, E</comment>
        <translation>hacia fuera, a lo que pasa a tu alrededor?</translation>
    </message>
    <message>
        <source>inward, to your own thoughts</source>
        <comment>item 50, I</comment>
        <translation>hacia dentro, a tus propios pensamientos?</translation>
    </message>
    <message>
        <source>In a news story do you look first for :</source>
        <comment>item 51</comment>
        <translation>En una noticia, ¿buscas primero:</translation>
    </message>
    <message>
        <source>the plain facts of what happened</source>
        <comment>item 51, S</comment>
        <translation>los hechos tal y como ocurrieron?</translation>
    </message>
    <message>
        <source>what it means for the future</source>
        <comment>item 51, N</comment>
        <translation>lo que significa para el futuro?</translation>
    </message>
    <message>
        <source>When you listen to music do you notice most :</source>
        <comment>item 52</comment>
        <translation>Cuando escuchas música, ¿en qué te fijas más:</translation>
    </message>
    <message>
        <source>the sound of each instrument</source>
        <comment>item 52, S</comment>
        <translation>en el sonido de cada instrumento?</translation>
    </message>
    <message>
        <source>the pictures it calls to mind</source>
        <comment>item 52, N</comment>
        <translation>en las imágenes que te evoca?</translation>
    </message>
    <message>
        <source>When your team loses a match do you :</source>
        <comment>item 53</comment>
        <translation>Cuando tu equipo pierde un partido, ¿sueles:</translation>
    </message>
    <message>
        <source>look at what went wrong and why</source>
        <comment>item 53, T</comment>
        <translation>analizar qué falló y por qué?</translation>
    </message>
    <message>
        <source>think first of how everyone feels</source>
        <comment>item 53, F</comment>
        <translation>pensar primero en cómo se siente cada uno?</translation>
    </message>
    <message>
        <source>When settling a dispute do you go by :</source>
        <comment>item 54</comment>
        <translation>Al resolver una disputa, ¿te guías por:</translation>
    </message>
    <message>
        <source>which side has the stronger case</source>
        <comment>item 54, T</comment>
        <translation>cuál de las partes tiene mejores argumentos?</translation>
    </message>
    <message>
        <source>what will keep everyone on good terms</source>
        <comment>item 54, F</comment>
        <translation>lo que mantenga a todos en buenos términos?</translation>
    </message>
    <message>
        <source>When a plan changes at the last minute do you :</source>
        <comment>item 55</comment>
        <translation>Cuando un plan cambia en el último momento, ¿sueles:</translation>
    </message>
    <message>
        <source>quickly draw up a new plan</source>
        <comment>item 55, J</comment>
        <translation>trazar enseguida un plan nuevo?</translation>
    </message>
    <message>
        <source>take the change as it comes</source>
        <comment>item 55, P</comment>
        <translation>aceptar el cambio tal como viene?</translation>
    </message>
    <message>
        <source>Do you work best :</source>
        <comment>item 56</comment>
        <translation>¿Trabajas mejor:</translation>
    </message>
    <message>
        <source>to a fixed timetable</source>
        <comment>item 56, J</comment>
        <translation>con un horario fijo?</translation>
    </message>
    <message>
        <source>in bursts, as the energy comes</source>
        <comment>item 56, P</comment>
        <translation>a rachas, según te llega la energía?</translation>
    </message>
    <message>
        <source>When you are upset do you :</source>
        <comment>item 57</comment>
        <translation>Cuando algo te disgusta, ¿sueles:</translation>
    </message>
    <message>
        <source>talk it over with others</source>
        <comment>item 57, E</comment>
        <translation>hablarlo con otros?</translation>
    </message>
    <message>
        <source>think it through on your own</source>
        <comment>item 57, I</comment>
        <translation>pensarlo a solas?</translation>
    </message>
    <message>
        <source>What kind of humour makes you laugh most :</source>
        <comment>item 58</comment>
        <translation>¿Qué tipo de humor te hace reír más:</translation>
    </message>
    <message>
        <source>funny things that really happened</source>
        <comment>item 58, S</comment>
        <translation>las anécdotas graciosas de la vida real?</translation>
    </message>
    <message>
        <source>wordplay and double meanings</source>
        <comment>item 58, N</comment>
        <translation>los juegos de palabras y los dobles sentidos?</translation>
    </message>
    <message>
        <source>In a new room what do you notice first :</source>
        <comment>item 59</comment>
        <translation>En una habitación nueva, ¿qué notas primero:</translation>
    </message>
    <message>
        <source>the colours, furniture and details</source>
        <comment>item 59, S</comment>
        <translation>los colores, los muebles y los detalles?</translation>
    </message>
    <message>
        <source>the overall mood it seems to have</source>
        <comment>item 59, N</comment>
        <translation>el ambiente general que transmite?</translation>
    </message>
    <message>
        <source>When a decision affects people you are fond of do you :</source>
        <comment>item 60</comment>
        <translation>Cuando una decisión afecta a personas que aprecias:</translation>
    </message>
    <message>
        <source>judge it as you would for anyone</source>
        <comment>item 60, T</comment>
        <translation>¿decides como lo harías con cualquiera?</translation>
    </message>
    <message>
        <source>let your care for them weigh in</source>
        <comment>item 60, F</comment>
        <translation>¿dejas que pese el cariño que les tienes?</translation>
    </message>
    <message>
        <source>If you were a manager would you :</source>
        <comment>item 61</comment>
        <translation>Si dirigieras un equipo, ¿optarías por:</translation>
    </message>
    <message>
        <source>treat everyone by the same rules</source>
        <comment>item 61, T</comment>
        <translation>aplicar a todos las mismas reglas?</translation>
    </message>
    <message>
        <source>make room for each person&apos;s needs</source>
        <comment>item 61, F</comment>
        <translation>atender a lo que necesita cada persona?</translation>
    </message>
    <message>
        <source>Do you prefer to :</source>
        <comment>item 62</comment>
        <translation>¿Prefieres:</translation>
    </message>
    <message>
        <source>finish one job before starting another</source>
        <comment>item 62, J</comment>
        <translation>terminar una tarea antes de empezar otra?</translation>
    </message>
    <message>
        <source>have several jobs on the go at once</source>
        <comment>item 62, P</comment>
        <translation>tener varias tareas en marcha a la vez?</translation>
    </message>
    <message>
        <source>When a task has no deadline do you :</source>
        <comment>item 63</comment>
        <translation>Cuando una tarea no tiene fecha límite, ¿sueles:</translation>
    </message>
    <message>
        <source>set yourself a date to finish it</source>
        <comment>item 63, J</comment>
        <translation>fijarte una fecha para acabarla?</translation>
    </message>
    <message>
        <source>get to it when the time feels right</source>
        <comment>item 63, P</comment>
        <translation>hacerla cuando sientas que es el momento?</translation>
    </message>
    <message>
        <source>After a day spent among people do you feel :</source>
        <comment>item 64</comment>
        <translation>Después de pasar el día entre gente, ¿te sientes:</translation>
    </message>
    <message>
        <source>ready for more time with others</source>
        <comment>item 64, E</comment>
        <translation>con ganas de más compañía?</translation>
    </message>
    <message>
        <source>ready for some time on your own</source>
        <comment>item 64, I</comment>
        <translation>con ganas de un rato a solas?</translation>
    </message>
    <message>
        <source>When learning about history do you like :</source>
        <comment>item 65</comment>
        <translation>Cuando estudias historia, ¿qué te interesa más:</translation>
    </message>
    <message>
        <source>dates, places and what people did</source>
        <comment>item 65, S</comment>
        <translation>las fechas, los lugares y lo que hizo la gente?</translation>
    </message>
    <message>
        <source>the big patterns across the ages</source>
        <comment>item 65, N</comment>
        <translation>las grandes tendencias a lo largo de los siglos?</translation>
    </message>
    <message>
        <source>When a friend shares a new plan do you ask :</source>
        <comment>item 66</comment>
        <translation>Cuando un amigo te cuenta un plan nuevo, ¿le preguntas:</translation>
    </message>
    <message>
        <source>how it will work in practice</source>
        <comment>item 66, S</comment>
        <translation>cómo funcionará en la práctica?</translation>
    </message>
    <message>
        <source>where it might lead in the long run</source>
        <comment>item 66, N</comment>
        <translation>adónde podría llevar a la larga?</translation>
    </message>
    <message>
        <source>In a film do you most admire a hero who :</source>
        <comment>item 67</comment>
        <translation>En una película, ¿admiras más al héroe que:</translation>
    </message>
    <message>
        <source>makes the hard call the facts demand</source>
        <comment>item 67, T</comment>
        <translation>toma la decisión difícil que exigen los hechos?</translation>
    </message>
    <message>
        <source>stands by friends whatever the cost</source>
        <comment>item 67, F</comment>
        <translation>apoya a sus amigos cueste lo que cueste?</translation>
    </message>
    <message>
        <source>When you turn down a friend&apos;s request do you :</source>
        <comment>item 68</comment>
        <translation>Cuando le dices que no a un amigo, ¿sueles:</translation>
    </message>
    <message>
        <source>explain your reasons plainly</source>
        <comment>item 68, T</comment>
        <translation>explicarle tus razones con franqueza?</translation>
    </message>
    <message>
        <source>take care to spare their feelings</source>
        <comment>item 68, F</comment>
        <translation>procurar no herir sus sentimientos?</translation>
    </message>
    <message>
        <source>When you stop work for the day do you :</source>
        <comment>item 69</comment>
        <translation>Cuando terminas la jornada, ¿sueles:</translation>
    </message>
    <message>
        <source>already know what comes first tomorrow</source>
        <comment>item 69, J</comment>
        <translation>saber ya qué harás primero mañana?</translation>
    </message>
    <message>
        <source>decide in the morning what comes first</source>
        <comment>item 69, P</comment>
        <translation>decidir por la mañana por dónde empezar?</translation>
    </message>
    <message>
        <source>Are you happier :</source>
        <comment>item 70</comment>
        <translation>¿Te sientes más a gusto:</translation>
    </message>
    <message>
        <source>once a decision has been made</source>
        <comment>item 70, J</comment>
        <translation>cuando ya se ha tomado una decisión?</translation>
    </message>
    <message>
        <source>while your options are still open</source>
        <comment>item 70, P</comment>
        <translation>mientras tus opciones siguen abiertas?</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Enlace simbólico</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Hace falta identificarse</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Para usar %1 tienes que identificarte.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Para usar %1 en %2 tienes que identificarte.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ir a la carpeta superior</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>No se pudo borrar la carpeta.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Seguro que quieres borrar «%1»?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» está protegido contra escritura.
¿Quieres borrarlo de todos modos?</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
No se encontró la carpeta.
Comprueba que el nombre de la carpeta es correcto.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
No se encontró el archivo.
Comprueba que el nombre del archivo es correcto.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;No se puede usar el nombre «%1».&lt;/b&gt;&lt;p&gt;Prueba con otro nombre, con menos caracteres o sin signos de puntuación.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print To File ...</source>
        <translation>Imprimir en un archivo…</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>«%1» ya existe.
¿Quieres sobrescribirlo?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>«%1» es una carpeta.
Elige otro nombre de archivo.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>No se puede escribir en el archivo «%1».
Elige otro nombre de archivo.</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Los ajustes de impresión a doble cara están en conflicto. ¿Quieres corregirlos?</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Páginas no válidas</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>«%1» no es una lista de páginas válida. Separa las páginas y los intervalos con «,», une el principio y el final de un intervalo con «-» y procura que los intervalos no se solapen.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>«Páginas por hoja» e «Imprimir solo» no pueden usarse a la vez.
Desactiva una de las dos opciones.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflicto en la impresión a doble cara</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Algunas opciones avanzadas están en conflicto. ¿Quieres corregirlas?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Los ajustes de página están en conflicto. ¿Quieres corregirlos?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflicto en las opciones avanzadas</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflicto en la configuración de página</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Algunas opciones están en conflicto. Corrígelas, por favor.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indica páginas o intervalos separados por comas. Un intervalo son dos números unidos por un guion. Por ejemplo, 3,5-7,9 imprime las páginas&#xa0;3, 5, 6, 7 y 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Imprimir solo:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Lado largo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Lado corto</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Archivo de salida:</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation>El nombre de archivo se refiere a una carpeta</translation>
    </message>
</context>
<context>
    <name>qeva::About</name>
    <message>
        <source>About QEVA</source>
        <translation>Créditos de QEVA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Portrait of the author</source>
        <translation>Retrato del autor</translation>
    </message>
</context>
<context>
    <name>qeva::AnswerFileIO</name>
    <message>
        <source>QEVA: Save</source>
        <translation>QEVA: Guardar</translation>
    </message>
    <message>
        <source>The answers could not be saved to &quot;%1&quot;:
%2

No file was changed.</source>
        <translation>No se pudieron guardar las respuestas en «%1»:
%2

No se ha modificado ningún archivo.</translation>
    </message>
    <message>
        <source>QEVA: Open</source>
        <translation>QEVA: Abrir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened as an answer file:
%2

Nothing was loaded.</source>
        <translation>«%1» no se pudo abrir como archivo de respuestas:
%2

No se ha cargado nada.</translation>
    </message>
</context>
<context>
    <name>qeva::Bells</name>
    <message>
        <source>Bells</source>
        <translation>Campanas</translation>
    </message>
    <message>
        <source>Two bells tied together with a ribbon</source>
        <translation>Dos campanas atadas con una cinta</translation>
    </message>
    <message>
        <source>Yeah, Yeah...</source>
        <translation>Sí, sí…</translation>
    </message>
</context>
<context>
    <name>qeva::CommandLine</name>
    <message>
        <source>QEVA asks 70 two-choice questions and shows your leaning on four type scales.</source>
        <translation>QEVA hace 70&#xa0;preguntas de dos opciones y muestra tu inclinación en cuatro escalas de tipo.</translation>
    </message>
    <message>
        <source>Passed to Qt.</source>
        <translation>Se pasa a Qt.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ARCHIVO…]</translation>
    </message>
    <message>
        <source>--score needs at least one answer file.</source>
        <translation>--score necesita al menos un archivo de respuestas.</translation>
    </message>
    <message>
        <source>--json goes with --score.</source>
        <translation>--json solo se usa junto con --score.</translation>
    </message>
    <message>
        <source>The questionnaire opens one answer file at a time; --score takes several.</source>
        <translation>El cuestionario abre un solo archivo de respuestas a la vez; --score admite varios.</translation>
    </message>
    <message>
        <source>qeva: %1 Try &apos;qeva --help&apos;.</source>
        <translation>qeva: %1 Prueba «qeva --help».</translation>
    </message>
    <message>
        <source>qeva: the scores could not be written: %1.</source>
        <translation>qeva: no se pudieron escribir las puntuaciones: %1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Score each answer FILE without opening a window: print its type and the strength of each of the eight preferences that the result bars show.</source>
        <translation>Puntúa cada ARCHIVO de respuestas sin abrir ninguna ventana: escribe su tipo y la fuerza de cada una de las ocho preferencias que muestran las barras de los resultados.</translation>
    </message>
    <message>
        <source>With --score, print the scores as one JSON array.</source>
        <translation>Con --score, escribe las puntuaciones como un único array JSON.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>qeva: the help could not be written: %1.</source>
        <translation>qeva: no se pudo escribir la ayuda: %1.</translation>
    </message>
    <message>
        <source>qeva: the version could not be written: %1.</source>
        <translation>qeva: no se pudo escribir la versión: %1.</translation>
    </message>
    <message>
        <source>The answer file (.qev) to open in the questionnaire; with --score, the answer files to score.</source>
        <translation>El archivo de respuestas (.qev) que se abrirá en el cuestionario; con --score, los archivos de respuestas que se puntuarán.</translation>
    </message>
</context>
<context>
    <name>qeva::Disclaimer</name>
    <message>
        <source>QEVA Calculator Disclaimer</source>
        <translation>Calculadora QEVA: aviso legal</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Orvo, the publisher&apos;s mark</source>
        <translation>Orvo, el sello de la editorial</translation>
    </message>
</context>
<context>
    <name>qeva::DisplayConnection</name>
    <message>
        <source>qeva: no display could be opened: the Wayland display &quot;%1&quot; did not answer.</source>
        <translation>qeva: no se pudo abrir ninguna pantalla: la pantalla Wayland «%1» no respondió.</translation>
    </message>
    <message>
        <source>qeva: no display could be opened: the &quot;%1&quot; platform did not answer.</source>
        <translation>qeva: no se pudo abrir ninguna pantalla: la plataforma «%1» no respondió.</translation>
    </message>
    <message>
        <source>qeva: no display could be opened: the X display &quot;%1&quot; did not answer.</source>
        <translation>qeva: no se pudo abrir ninguna pantalla: la pantalla X «%1» no respondió.</translation>
    </message>
    <message>
        <source>qeva: no display could be opened, as neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>qeva: no se pudo abrir ninguna pantalla, porque no están definidas ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>qeva::EndScreen</name>
    <message>
        <source>extroversion</source>
        <translation>extraversión</translation>
    </message>
    <message>
        <source>introversion</source>
        <translation>introversión</translation>
    </message>
    <message>
        <source>sensing</source>
        <translation>sensación</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuición</translation>
    </message>
    <message>
        <source>thinking</source>
        <translation>pensamiento</translation>
    </message>
    <message>
        <source>feeling</source>
        <translation>sentimiento</translation>
    </message>
    <message>
        <source>judgement</source>
        <translation>juicio</translation>
    </message>
    <message>
        <source>perception</source>
        <translation>percepción</translation>
    </message>
    <message>
        <source>QEVA Results</source>
        <translation>Resultados de QEVA</translation>
    </message>
    <message>
        <source>The following graph displays your tendency toward each end of the spectrum in each of the four QEVA categories :</source>
        <translation>El gráfico muestra tu tendencia hacia cada extremo del espectro en cada una de las cuatro categorías&#xa0;QEVA:</translation>
    </message>
    <message>
        <source>Your QEVA type is :</source>
        <translation>Tu tipo QEVA es:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your QEVA type is %1</source>
        <translation>Tu tipo QEVA es %1</translation>
    </message>
    <message>
        <source>Your QEVA type is : %1</source>
        <translation>Tu tipo QEVA es: %1</translation>
    </message>
    <message>
        <source>Strength of each preference, from 0 at the centre line to 100 at the end of a bar:</source>
        <translation>Fuerza de cada preferencia, de 0 en la línea central a 100 al final de una barra:</translation>
    </message>
    <message>
        <source>%1 %2 - %3 %4</source>
        <translation>%1 %2 – %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 percent</source>
        <translation>%1 %2 por ciento</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a letter of the type code and the name of its pole</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the two poles of a scale</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 percent toward %2 on the scale %3 – %4, from 0 at the centre line to 100 at the end of the bar</source>
        <translation>%1 por ciento hacia %2 en la escala %3 – %4, de 0 en la línea central a 100 al final de la barra</translation>
    </message>
    <message>
        <source>The type code has one letter of each scale, in this order: %1. An X stands for a scale that leans to neither pole.</source>
        <translation>El código de tipo tiene una letra de cada escala, en este orden: %1. Una X indica una escala que no se inclina hacia ningún polo.</translation>
    </message>
    <message>
        <source>Each figure is the strength of a preference, from 0 at the centre line to 100 at the end of its bar.</source>
        <translation>Cada cifra es la fuerza de una preferencia, de 0 en la línea central a 100 al final de su barra.</translation>
    </message>
</context>
<context>
    <name>qeva::FileChooser</name>
    <message>
        <source>QEVA Log Files (*.qev)</source>
        <translation>Archivos de respuestas de QEVA (*.qev)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (it may be a pipe, a device or a socket), so nothing can be saved there.

Choose another name. Nothing was changed.</source>
        <translation>«%1» no es un archivo normal (puede ser una tubería, un dispositivo o un socket), así que no se puede guardar nada ahí.

Elige otro nombre. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>QEVA answer file</source>
        <translation>Archivo de respuestas de QEVA</translation>
    </message>
</context>
<context>
    <name>qeva::Instructions</name>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <source>Tabulate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Jump to #1</source>
        <translation>Ir a la 1</translation>
    </message>
    <message>
        <source>Current Question</source>
        <translation>Pregunta actual</translation>
    </message>
    <message>
        <source>Jump to #70</source>
        <translation>Ir a la 70</translation>
    </message>
    <message>
        <source>Back One</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Forward One</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Choice Buttons</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>QEVA: Instructions</source>
        <translation>QEVA: instrucciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Picture of the questionnaire window with its parts named</source>
        <translation>Imagen de la ventana del cuestionario con el nombre de sus partes</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation>INSTRUCCIONES</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The keys of the questionnaire: Space answers with the choice that has the keyboard and goes on to the next question; the arrow keys move between the two choices. Ctrl+F goes forward one question, Ctrl+B back one, Ctrl+J jumps to a question by its number. Tab reaches TABULATE RESULTS once all 70 questions are answered. Ctrl+S saves the answers, Ctrl+O opens them again, Ctrl+X exits, Ctrl+I shows these instructions again; F10 opens the menus.</source>
        <translation>Las teclas del cuestionario: la barra espaciadora responde con la opción que tiene el teclado y pasa a la pregunta siguiente; las flechas pasan de una opción a la otra. Ctrl+F avanza una pregunta, Ctrl+B retrocede una, Ctrl+J salta a una pregunta por su número. Tab llega a CALCULAR RESULTADOS cuando las 70&#xa0;preguntas están respondidas. Ctrl+S guarda las respuestas, Ctrl+O las vuelve a abrir, Ctrl+X sale del programa, Ctrl+I muestra de nuevo estas instrucciones; F10 abre los menús.</translation>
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
        <translation>QEVA se cerró inesperadamente la última vez antes de guardar algunas respuestas: %1&#xa0;de&#xa0;70&#xa0;preguntas respondidas, en la pregunta&#xa0;%2.</translation>
    </message>
    <message>
        <source>Restore these answers? Later keeps them for the next start; Discard removes them for good.</source>
        <translation>¿Restaurar estas respuestas? «Más tarde» las conserva para el próximo inicio; «Descartar» las elimina para siempre.</translation>
    </message>
    <message>
        <source>Restore these answers instead of opening &quot;%1&quot;? Later keeps them for the next start and Discard removes them for good; either way that file then opens.</source>
        <translation>¿Restaurar estas respuestas en lugar de abrir «%1»? «Más tarde» las conserva para el próximo inicio y «Descartar» las elimina para siempre; en ambos casos, después se abre ese archivo.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>qeva::Question</name>
    <message>
        <source>QEVA! logo</source>
        <translation>Logotipo de QEVA!</translation>
    </message>
    <message>
        <source>TABULATE RESULTS</source>
        <translation>CALCULAR RESULTADOS</translation>
    </message>
    <message>
        <source>First question</source>
        <translation>Primera pregunta</translation>
    </message>
    <message>
        <source>Back one question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Forward one question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Última pregunta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>Firs&amp;t Question</source>
        <translation>&amp;Primera pregunta</translation>
    </message>
    <message>
        <source>&amp;Back One</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Jump To</source>
        <translation>&amp;Saltar a</translation>
    </message>
    <message>
        <source>&amp;Forward One</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;Last Question</source>
        <translation>Ú&amp;ltima pregunta</translation>
    </message>
    <message>
        <source>&amp;Stuff</source>
        <translation>&amp;Cosas</translation>
    </message>
    <message>
        <source>&amp;Bells</source>
        <translation>&amp;Campanas</translation>
    </message>
    <message>
        <source>&amp;Whistles</source>
        <translation>&amp;Silbatos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Créditos</translation>
    </message>
    <message>
        <source>QEVA : Question #%1 of 70</source>
        <translation>QEVA: pregunta %1 de 70</translation>
    </message>
    <message>
        <source>Question %1 of 70</source>
        <translation>Pregunta&#xa0;%1 de&#xa0;70</translation>
    </message>
    <message>
        <source>Jump To</source>
        <translation>Saltar a</translation>
    </message>
    <message>
        <source>Please enter desired question number :</source>
        <translation>Número de la pregunta deseada:</translation>
    </message>
    <message>
        <source>QEVA</source>
        <translation>QEVA</translation>
    </message>
    <message>
        <source>Some answers have not been saved. Save them before they are lost?</source>
        <translation>Hay respuestas sin guardar. ¿Guardarlas antes de que se pierdan?</translation>
    </message>
    <message>
        <source>Choose a save file</source>
        <translation>Elegir archivo donde guardar</translation>
    </message>
    <message>
        <source>Choose an file to open</source>
        <translation>Elegir archivo que abrir</translation>
    </message>
    <message>
        <source>QEVA: Save</source>
        <translation>QEVA: Guardar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in the folder where QEVA keeps unsaved answers for itself, under a name QEVA would take for its own and remove.

Choose another name or folder. No file was changed.</source>
        <translation>«%1» está en la carpeta donde QEVA conserva para sí las respuestas sin guardar, con un nombre que QEVA tomaría por suyo y eliminaría.

Elige otro nombre u otra carpeta. No se ha modificado ningún archivo.</translation>
    </message>
    <message>
        <source>QEVA cannot keep a copy of your unsaved answers in case it ends unexpectedly: %1.

Answering goes on as before; save your answers to keep them.</source>
        <translation>QEVA no puede conservar una copia de tus respuestas sin guardar por si se cierra inesperadamente: %1.

Puedes seguir respondiendo como hasta ahora; guarda tus respuestas para conservarlas.</translation>
    </message>
    <message>
        <source>%1 has appeared.</source>
        <translation>Ha aparecido %1.</translation>
    </message>
    <message>
        <source>#%1 to #%2</source>
        <translation>#%1 a #%2</translation>
    </message>
    <message>
        <source>Not answered yet: %1.

TABULATE RESULTS appears once all 70 questions are answered.</source>
        <translation>Aún sin responder: %1.

CALCULAR RESULTADOS aparece en cuanto hayas respondido las 70&#xa0;preguntas.</translation>
    </message>
    <message>
        <source>&amp;Go to #%1</source>
        <translation>&amp;Ir a la pregunta&#xa0;%1</translation>
    </message>
    <message>
        <source>&amp;Stay here</source>
        <translation>&amp;Quedarme aquí</translation>
    </message>
</context>
<context>
    <name>qeva::Recovery</name>
    <message>
        <source>unsaved answers cannot be kept: %1</source>
        <translation>las respuestas sin guardar no se pueden conservar: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be opened (%2)</source>
        <translation>no se puede abrir la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>every recovery slot in %1 is taken</source>
        <translation>todas las plazas de recuperación de %1 están ocupadas</translation>
    </message>
    <message>
        <source>the old recovery file %1 could not be removed (%2)</source>
        <translation>no se pudo eliminar el antiguo archivo de recuperación %1 (%2)</translation>
    </message>
    <message>
        <source>the file %1 cannot be written (%2)</source>
        <translation>no se puede escribir el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>the disk did not take the file %1 (%2)</source>
        <translation>el disco no aceptó el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>the damaged recovery file %1 could not be removed (%2)</source>
        <translation>no se pudo eliminar el archivo de recuperación dañado %1 (%2)</translation>
    </message>
    <message>
        <source>the recovery file %1 could not be removed (%2)</source>
        <translation>no se pudo eliminar el archivo de recuperación %1 (%2)</translation>
    </message>
</context>
<context>
    <name>qeva::RefusalText</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>a number far too large</source>
        <translation>un número demasiado grande</translation>
    </message>
    <message>
        <source>Line %1 does not end within the first %2 bytes, so this is not an answer file.</source>
        <translation>La línea&#xa0;%1 no termina dentro de los primeros %2&#xa0;bytes, así que esto no es un archivo de respuestas.</translation>
    </message>
    <message>
        <source>Line 1 is missing: the file is empty.</source>
        <translation>Falta la línea&#xa0;1: el archivo está vacío.</translation>
    </message>
    <message>
        <source>Line %1 is missing: the file ends after line %2 of 71.</source>
        <translation>Falta la línea&#xa0;%1: el archivo termina tras la línea&#xa0;%2 de&#xa0;71.</translation>
    </message>
    <message>
        <source>Line %1 holds the control character %2, so this is not a text file.</source>
        <translation>La línea&#xa0;%1 contiene el carácter de control %2, así que esto no es un archivo de texto.</translation>
    </message>
    <message>
        <source>Line 1 reads as %1, but it must hold the number of the question shown, 1 to 70.</source>
        <translation>La línea&#xa0;1 se lee como %1, pero debe contener el número de la pregunta mostrada, de 1 a 70.</translation>
    </message>
    <message>
        <source>Line %1 reads as %2, but an answer line holds only 0 (no answer), 1 or 2.</source>
        <translation>La línea&#xa0;%1 se lee como %2, pero una línea de respuesta solo contiene 0 (sin respuesta), 1 o 2.</translation>
    </message>
    <message>
        <source>could not be opened as an answer file: %1</source>
        <translation>no se pudo abrir como archivo de respuestas: %1</translation>
    </message>
    <message>
        <source>cannot be scored: 1 of the 70 questions has no answer (question %1).</source>
        <translation>no se puede puntuar: 1&#xa0;de&#xa0;las&#xa0;70&#xa0;preguntas no tiene respuesta (pregunta&#xa0;%1).</translation>
    </message>
    <message>
        <source>cannot be scored: %1 of the 70 questions have no answer (questions %2).</source>
        <translation>no se puede puntuar: %1&#xa0;de&#xa0;las&#xa0;70&#xa0;preguntas no tienen respuesta (preguntas&#xa0;%2).</translation>
    </message>
</context>
<context>
    <name>qeva::ResultExport</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Guardar los resultados</translation>
    </message>
    <message>
        <source>QEVA results %1</source>
        <translation>Resultados de QEVA %1</translation>
    </message>
    <message>
        <source>QEVA Results</source>
        <translation>Resultados de QEVA</translation>
    </message>
    <message>
        <source>QEVA: Save</source>
        <translation>QEVA: Guardar</translation>
    </message>
    <message>
        <source>The results could not be saved to &quot;%1&quot;:
%2

No file was changed.</source>
        <translation>No se pudieron guardar los resultados en «%1»:
%2

No se ha modificado ningún archivo.</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Imprimir los resultados</translation>
    </message>
    <message>
        <source>QEVA: Print</source>
        <translation>QEVA: Imprimir</translation>
    </message>
    <message>
        <source>The results could not be printed.</source>
        <translation>No se pudieron imprimir los resultados.</translation>
    </message>
    <message>
        <source>The results could not be printed to &quot;%1&quot;.</source>
        <translation>No se pudieron imprimir los resultados en «%1».</translation>
    </message>
    <message>
        <source>Printing is not available:
%1</source>
        <translation>La impresión no está disponible:
%1</translation>
    </message>
    <message>
        <source>The results were copied.</source>
        <translation>Los resultados se han copiado.</translation>
    </message>
    <message>
        <source>The results were saved to &quot;%1&quot;.</source>
        <translation>Los resultados se han guardado en «%1».</translation>
    </message>
</context>
<context>
    <name>qeva::SafeWrite</name>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>qeva::StandardButtons</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>qeva::SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>La carpeta no está vacía</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Demasiados archivos abiertos en el sistema</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Archivo de programa ocupado</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Enlace entre dispositivos no válido</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Tubería rota</translation>
    </message>
</context>
<context>
    <name>qeva::Whistles</name>
    <message>
        <source>Whistles</source>
        <translation>Silbatos</translation>
    </message>
    <message>
        <source>A duck in flight</source>
        <translation>Un pato en pleno vuelo</translation>
    </message>
    <message>
        <source>(don&apos;t ask)</source>
        <translation>(no preguntes)</translation>
    </message>
    <message>
        <source>Whatever</source>
        <translation>Da igual</translation>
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
        <translation>QUICK EGO VALUE ANALYSIS: CALCULADORA QEVA</translation>
    </message>
    <message>
        <source>The Quick Ego Value Analysis (QEVA) is a popular personality profiling system.  This test is taken from the book Sixteen Ways to Be You, by Marisa Kettlewell-Doane (Orvo).  The Author of this program does not imply any knowledge of the field of personality typing of any kind, and does not guarantee the accuracy of the results of the QEVA typing system.  This program is intended for personal entertainment only, and by clicking the &quot;OK&quot; button below, you disavow the author of this program from any liability which may ensue from its use.</source>
        <translation>El Quick Ego Value Analysis (QEVA) es un conocido sistema de perfiles de personalidad. Este cuestionario procede del libro «Sixteen Ways to Be You», de Marisa Kettlewell-Doane (Orvo). El autor de este programa no afirma saber nada de tipología de la personalidad y no garantiza la exactitud de los resultados del sistema QEVA. El programa es solo para entretenimiento personal y, al pulsar «Aceptar», eximes a su autor de toda responsabilidad que pueda derivarse de su uso.</translation>
    </message>
    <message>
        <source>QEVA was written by Tobias Wrenfield in December 2026 and is published by Orvo.  Please send your questions, comments and suggestions by e-mail to qeva@example.org.  This is likely to be the first and only version of the program, and this address may no longer be valid after December 2027.</source>
        <translation>QEVA lo escribió Tobias Wrenfield en diciembre de&#xa0;2026 y lo publica Orvo. Envía tus preguntas, comentarios y sugerencias por correo a qeva@example.org. Probablemente sea la primera y única versión del programa, y puede que esta dirección ya no funcione después de diciembre de&#xa0;2027.</translation>
    </message>
    <message>
        <source>Simply answer the questions with the first thing that comes to mind, by selecting the appropriate button.  The program will automatically advance to the next question.  If you have made a mistake, you can move from question to question using the navigation buttons, as outlined below, or by using the Navigate menu options.  The Menus allow you to save your questionnaire, re-load saved questionairres, start over, quit, and access this help screen, among other things.  There are 70 questions.  When you&apos;ve answered all of the questions, a button will appear allowing you to tabulate your results.  Descriptions of each type are not included with this program.  Anyone interested in a thorough analysis should read The Sixteen Type Companion by A. Brody-Faircloth.  The results page also mentions a WWW address where you can find additional type information.</source>
        <translation>Responde a cada pregunta con lo primero que se te ocurra, eligiendo la respuesta adecuada. El programa pasará solo a la siguiente pregunta. Si te equivocas, puedes ir de una pregunta a otra con los botones de navegación, como se ve abajo, o con el menú «Ir». Los menús permiten, entre otras cosas, guardar tus respuestas, volver a abrirlas, empezar de nuevo, salir y abrir estas instrucciones. Son 70&#xa0;preguntas. Cuando las hayas respondido todas, aparecerá un botón para calcular tus resultados. El programa no incluye descripciones de los tipos. Quien desee un análisis a fondo debería leer «The Sixteen Type Companion», de A.&#xa0;Brody-Faircloth. La ventana de resultados indica además una dirección web con más información sobre los tipos.</translation>
    </message>
    <message>
        <source>NOTE: Besides The Sixteen Type Companion, descriptions of the sixteen personality types can be found at www.example.org/types.  If your type includes one or more X values, read the types for each combination of the remaining letters and blend the concepts therein.</source>
        <translation>NOTA: Hay descripciones de los dieciséis tipos en «The Sixteen Type Companion» y en www.example.org/types. Las letras van por pares: E/I extraversión/introversión, S/N sensación/intuición, T/F pensamiento/sentimiento, J/P juicio/percepción. Si tu tipo tiene alguna X, lee los tipos con cada letra de su par y combina sus ideas.</translation>
    </message>
</context>
</TS>
