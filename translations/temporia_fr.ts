<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Address</name>
    <message>
        <source>No address to open</source>
        <translation>Aucune adresse à ouvrir</translation>
    </message>
    <message>
        <source>The address box was empty. Type an address such as https://www.example.org/ and press Enter.</source>
        <translation>La zone d’adresse était vide. Tapez une adresse comme https://www.example.org/ puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Scripts are not run</source>
        <translation>Les scripts ne sont pas exécutés</translation>
    </message>
    <message>
        <source>An address that starts with javascript: is a script to run in the page shown. The browser runs no script typed in the address box.</source>
        <translation>Une adresse qui commence par javascript: est un script à exécuter dans la page affichée. Le navigateur n’exécute aucun script tapé dans la zone d’adresse.</translation>
    </message>
    <message>
        <source>Not opened here</source>
        <translation>Non ouvert ici</translation>
    </message>
    <message>
        <source>Addresses that start with %1: belong to other programs. This browser opens web pages (http: and https:), files (file:) and its own pages (temporia:), and hands nothing to another program.</source>
        <translation>Les adresses qui commencent par %1: appartiennent à d’autres programmes. Ce navigateur ouvre les pages web (http: et https:), les fichiers (file:) et ses propres pages (temporia:), et ne transmet rien à un autre programme.</translation>
    </message>
    <message>
        <source>Nothing refused</source>
        <translation>Rien n’a été refusé</translation>
    </message>
    <message>
        <source>This address can be opened: type it in the address box and press Enter.</source>
        <translation>Cette adresse peut être ouverte&#xa0;: tapez-la dans la zone d’adresse et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Not an address</source>
        <translation>Ce n’est pas une adresse</translation>
    </message>
    <message>
        <source>This is not written as an address. A web address has no spaces and looks like www.example.org or https://www.example.org/page.html.</source>
        <translation>Ceci n’est pas écrit comme une adresse. Une adresse web ne contient pas d’espace et ressemble à www.example.org ou https://www.example.org/page.html.</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999</source>
        <translation>Un calendrier perpétuel pour les années 0 à 9999</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Using the calendar</source>
        <translation>Utiliser le calendrier</translation>
    </message>
    <message>
        <source>The leap-year rule</source>
        <translation>La règle des années bissextiles</translation>
    </message>
    <message>
        <source>Keyboard keys</source>
        <translation>Touches du clavier</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This address cannot be opened&lt;/h2&gt;
&lt;p&gt;Typed in the address box: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Nothing was run, and nothing was handed to another program. Correct the address and press Enter again, or go back to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Cette adresse ne peut pas être ouverte&lt;/h2&gt;
&lt;p&gt;Tapé dans la zone d’adresse&#xa0;: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Rien n’a été exécuté et rien n’a été transmis à un autre programme. Corrigez l’adresse et appuyez de nouveau sur Entrée, ou revenez à la &lt;a href=&quot;index.html&quot;&gt;page d’accueil&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>(no address)</source>
        <translation>(aucune adresse)</translation>
    </message>
    <message>
        <source>Page stopped</source>
        <translation>Page arrêtée</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This page stopped&lt;/h2&gt;
&lt;p&gt;The page &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; stopped working and is no longer shown. The rest of the program carries on.&lt;/p&gt;
&lt;p&gt;Press &lt;b&gt;Refresh&lt;/b&gt; to load it again, or go to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Cette page s’est arrêtée&lt;/h2&gt;
&lt;p&gt;La page &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; a cessé de fonctionner et n’est plus affichée. Le reste du programme continue.&lt;/p&gt;
&lt;p&gt;Appuyez sur &lt;b&gt;Actualiser&lt;/b&gt; pour la recharger, ou allez à la &lt;a href=&quot;index.html&quot;&gt;page d’accueil&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>CalendarMenu</name>
    <message>
        <source>Ca&amp;lendar</source>
        <comment>the grid&apos;s menu: the calendar system</comment>
        <translation>Calend&amp;rier</translation>
    </message>
    <message>
        <source>Gregorian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Grégorien</translation>
    </message>
    <message>
        <source>Julian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Julien</translation>
    </message>
    <message>
        <source>Gregorian from %1</source>
        <comment>the caption: the switch&apos;s first Gregorian day</comment>
        <translation>Grégorien dès le %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>the caption: the switch, then its country</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;TEMPORIA&apos;s calendar</source>
        <translation>Calendrier de &amp;TEMPORIA</translation>
    </message>
    <message>
        <source>&amp;Gregorian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Grégorien</translation>
    </message>
    <message>
        <source>&amp;Julian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Julien</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 15 &amp;October 1582</source>
        <translation>Julien, puis grégorien dès le 15 &amp;octobre 1582</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 14 Se&amp;ptember 1752</source>
        <translation>Julien, puis grégorien dès le 14 &amp;septembre 1752</translation>
    </message>
    <message>
        <source>By &amp;country</source>
        <translation>Par &amp;pays</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a country, its code and its first Gregorian day</comment>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>&amp;Switch date...</source>
        <translation>&amp;Date de passage...</translation>
    </message>
    <message>
        <source>The first day of the Gregorian calendar (YYYY-MM-DD);
the Julian calendar runs until the day before it:</source>
        <translation>Le premier jour du calendrier grégorien (AAAA-MM-JJ)&#xa0;;
le calendrier julien vaut jusqu’à la veille&#xa0;:</translation>
    </message>
    <message>
        <source>Switch date</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Date de passage</translation>
    </message>
    <message>
        <source>“%1” is no switch date: type a Gregorian date from 0200-03-01 to 9999-12-31 as YYYY-MM-DD.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date de passage&#xa0;: saisissez une date grégorienne du 0200-03-01 au 9999-12-31 sous la forme AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>&amp;Moon phases and seasons</source>
        <translation>Phases de la &amp;lune et saisons</translation>
    </message>
    <message>
        <source>Seco&amp;nd calendar</source>
        <comment>the grid&apos;s menu: a calendar shown beside the days</comment>
        <translation>&amp;Second calendrier</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no second calendar</comment>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>&amp;Islamic months begin</source>
        <comment>a submenu: the days the Islamic months are moved by</comment>
        <translation>Les mois musulmans &amp;commencent</translation>
    </message>
    <message>
        <source>as &amp;reckoned</source>
        <comment>the Islamic months not moved</comment>
        <translation>comme &amp;calculé</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <comment>the Islamic months begin days before the reckoning</comment>
        <translation>
            <numerusform>%n jour plus tôt</numerusform>
            <numerusform>%n jours plus tôt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <comment>the Islamic months begin days after the reckoning</comment>
        <translation>
            <numerusform>%n jour plus tard</numerusform>
            <numerusform>%n jours plus tard</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the month as text instead of opening windows: with YEAR alone the whole year, three months across; with MONTH alone that month of this year; with no arguments today&apos;s month. DAY is marked, and today wherever it is shown (see --color). The months and weekdays are named in the language of LC_ALL, else LC_TIME, else --lang, else LANG.</source>
        <translation>Afficher le mois sous forme de texte au lieu d’ouvrir des fenêtres&#xa0;: avec YEAR seul, l’année entière, trois mois côte à côte&#xa0;; avec MONTH seul, ce mois de l’année en cours&#xa0;; sans argument, le mois actuel. DAY est marqué, ainsi que le jour d’aujourd’hui partout où il apparaît (voir --color). Les mois et les jours de la semaine sont nommés dans la langue de LC_ALL, sinon de LC_TIME, sinon de --lang, sinon de LANG.</translation>
    </message>
    <message>
        <source>With --text, print the month before and the month after beside the month, each under its own title; January 0 and December 9999 show the two months that exist. Not with YEAR alone.</source>
        <translation>Avec --text, afficher le mois précédent et le mois suivant à côté du mois, chacun sous son propre titre&#xa0;; janvier 0 et décembre 9999 montrent les deux mois qui existent. Pas avec YEAR seul.</translation>
    </message>
    <message>
        <source>With --text, number the days within the year, 1 to 366, in columns three wide; a whole year, or -3, then shows two months across, to stay within 80 columns.</source>
        <translation>Avec --text, numéroter les jours dans l’année, de 1 à 366, en colonnes de trois caractères de large&#xa0;; une année entière, ou -3, montre alors deux mois côte à côte, pour tenir en 80 colonnes.</translation>
    </message>
    <message>
        <source>Show the ISO 8601 week number before each week (in the text, in a first column headed &apos;Wk&apos;).</source>
        <translation>Afficher le numéro de semaine ISO 8601 devant chaque semaine (dans le texte, dans une première colonne intitulée &apos;Sem&apos;).</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Sunday; with -w each week then has the number of the ISO week of its Monday.</source>
        <translation>Avec --text, commencer les semaines le dimanche&#xa0;; avec -w, chaque semaine porte alors le numéro de la semaine ISO de son lundi.</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Monday: the default, and the windows&apos; only order.</source>
        <translation>Avec --text, commencer les semaines le lundi&#xa0;: c’est le choix par défaut, et le seul ordre des fenêtres.</translation>
    </message>
    <message>
        <source>The calendar, for the text and the windows: &apos;temporia&apos; (the default: the Gregorian leap years, but every 3200th year common), &apos;gregorian&apos;, &apos;julian&apos; (every fourth year a leap year), &apos;1582&apos; (Julian up to Thursday 4 October 1582, Gregorian from Friday 15 October), &apos;1752&apos; (Julian up to 2 September 1752, Gregorian from 14 September), a first Gregorian day YYYY-MM-DD (from 0200-03-01), or a country&apos;s two-letter code, in any case, for the day it went over. The days of a switch&apos;s gap are not in it, and week numbers follow ISO 8601&apos;s rule in its days. &apos;--reform=list&apos; lists the countries and their days.</source>
        <translation>Le calendrier, pour le texte et les fenêtres&#xa0;: &apos;temporia&apos; (par défaut&#xa0;: les années bissextiles grégoriennes, mais chaque 3200e année est une année commune), &apos;gregorian&apos;, &apos;julian&apos; (une année sur quatre bissextile), &apos;1582&apos; (julien jusqu’au jeudi 4 octobre 1582, grégorien dès le vendredi 15 octobre), &apos;1752&apos; (julien jusqu’au 2 septembre 1752, grégorien dès le 14 septembre), un premier jour grégorien YYYY-MM-DD (à partir du 0200-03-01), ou le code à deux lettres d’un pays, en majuscules ou en minuscules, pour le jour de son passage. Les jours sautés lors d’un passage n’existent pas dans ce calendrier, et les numéros de semaine y suivent la règle de l’ISO 8601 appliquée à ses jours. &apos;--reform=list&apos; affiche la liste des pays et de leurs dates de passage.</translation>
    </message>
    <message>
        <source>Print Easter Sunday of this year, or of YEAR, or of each year of FIRST-LAST, one line a year starting with the date (YYYY-MM-DD) in the calendar of --reform. Up to 1582 by the Julian reckoning, from 1583 by the Gregorian; from the year 326 on.</source>
        <translation>Afficher le dimanche de Pâques de l’année en cours, de l’année YEAR ou de chaque année de FIRST-LAST, une ligne par année, commençant par la date (YYYY-MM-DD) dans le calendrier de --reform. Jusqu’en 1582 selon le comput julien, à partir de 1583 selon le grégorien&#xa0;; à partir de l’année 326.</translation>
    </message>
    <message>
        <source>The same for the Orthodox Easter, by the Julian reckoning in every year; with -e, each year&apos;s Western Easter comes first.</source>
        <translation>Idem pour les Pâques orthodoxes, selon le comput julien pour toutes les années&#xa0;; avec -e, les Pâques occidentales de chaque année viennent en premier.</translation>
    </message>
    <message>
        <source>Open the frame and the calendar at once, without the opening window.</source>
        <translation>Ouvrir tout de suite la fenêtre principale et le calendrier, sans l’écran d’accueil.</translation>
    </message>
    <message>
        <source>Speak the language CODE (en, de, fr, es, it or pt) instead of the system&apos;s, in the windows and in these texts; the text names its months and weekdays in it too, unless LC_ALL or LC_TIME names a locale.</source>
        <translation>Parler la langue CODE (en, de, fr, es, it ou pt) au lieu de celle du système, dans les fenêtres et dans ces textes&#xa0;; le texte y nomme aussi ses mois et ses jours de la semaine, sauf si LC_ALL ou LC_TIME désigne une locale.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, inside a message</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with &apos;%2&apos;</source>
        <translation>l’option &apos;%1&apos; est incompatible avec &apos;%2&apos;</translation>
    </message>
    <message>
        <source>too many arguments for Easter (a YEAR or FIRST-LAST)</source>
        <translation>trop d’arguments pour Pâques (un YEAR ou FIRST-LAST)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year 0 to 9999 or FIRST-LAST</source>
        <translation>&apos;%1&apos; n’est ni une année de 0 à 9999 ni FIRST-LAST</translation>
    </message>
    <message>
        <source>the years &apos;%1&apos; run backwards</source>
        <translation>les années &apos;%1&apos; sont dans l’ordre inverse</translation>
    </message>
    <message>
        <source>no Easter date before %1, where its reckoning begins: &apos;%2&apos;</source>
        <translation>pas de date de Pâques avant %1, où commence son comput&#xa0;: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>dimanche de Pâques</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Pâques orthodoxes</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999, weeks running Monday to Sunday.</source>
        <translation>Un calendrier perpétuel pour les années 0 à 9999, avec des semaines du lundi au dimanche.</translation>
    </message>
    <message>
        <source>The calendar opens on today&apos;s month, or on MONTH of YEAR; YEAR alone stands for its January, MONTH alone for that month of this year. MONTH is 1 to 12 or a month&apos;s name, in any case: an English one or its first three letters, or one in the language the text names the months in (see --text), in full or as that language shortens it; YEAR is 0 to 9999. A number alone is a year: &apos;12&apos; is the year 12, not December. DAY MONTH YEAR names a day (DAY 1 to 31, in that month), and the calendar opens on its month.</source>
        <translation>Le calendrier s’ouvre sur le mois actuel, ou sur le mois MONTH de l’année YEAR&#xa0;; YEAR seul désigne son mois de janvier, MONTH seul ce mois de l’année en cours. MONTH est un nombre de 1 à 12 ou un nom de mois, en majuscules ou en minuscules&#xa0;: un nom anglais ou ses trois premières lettres, ou un nom dans la langue où le texte nomme les mois (voir --text), en entier ou abrégé comme cette langue l’abrège&#xa0;; YEAR va de 0 à 9999. Un nombre seul est une année&#xa0;: &apos;12&apos; est l’année 12, pas décembre. DAY MONTH YEAR désigne un jour (DAY de 1 à 31, dans ce mois), et le calendrier s’ouvre sur son mois.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not en, de, fr, es, it or pt for &apos;--lang&apos;</source>
        <translation>&apos;%1&apos; n’est ni en, ni de, ni fr, ni es, ni it, ni pt pour &apos;--lang&apos;</translation>
    </message>
    <message>
        <source>An argument that begins with &apos;-&apos; is an option, and one not listed below is refused, a negative number such as &apos;-5&apos; too; after &apos;--&apos; every argument is DAY, MONTH or YEAR.</source>
        <translation>Un argument qui commence par &apos;-&apos; est une option, et une option absente de la liste ci-dessous est refusée, tout comme un nombre négatif tel que &apos;-5&apos;&#xa0;; après &apos;--&apos;, chaque argument est DAY, MONTH ou YEAR.</translation>
    </message>
    <message>
        <source>The windows and these texts speak the first of the languages of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that they know (English, German, French, Spanish, Italian and Portuguese), else English.</source>
        <translation>Les fenêtres et ces textes parlent la première des langues de LANGUAGE, LC_ALL, LC_MESSAGES et LANG qu’ils connaissent (anglais, allemand, français, espagnol, italien et portugais), sinon l’anglais.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [[[DAY] MONTH] YEAR]</source>
        <translation>Utilisation&#xa0;: %1 [OPTION]... [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</source>
        <translation>         ou&#xa0;: %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <comment>the program, what is wrong</comment>
        <translation>%1&#xa0;: %2&#xa0;; voir &apos;%1 --help&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not always, never or auto for &apos;--color&apos;</source>
        <translation>&apos;%1&apos; n’est ni always, ni never, ni auto pour &apos;--color&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not temporia, gregorian, julian, 1582, 1752, a first Gregorian day YYYY-MM-DD from 0200-03-01 or a country&apos;s code (--reform=list) for &apos;--reform&apos;</source>
        <translation>&apos;%1&apos; n’est ni temporia, ni gregorian, ni julian, ni 1582, ni 1752, ni un premier jour grégorien YYYY-MM-DD à partir du 0200-03-01, ni un code de pays (--reform=list) pour &apos;--reform&apos;</translation>
    </message>
    <message>
        <source>&apos;--lang&apos; needs a language, such as &apos;--lang=de&apos;</source>
        <translation>&apos;--lang&apos; attend une langue, par exemple &apos;--lang=de&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>option inconnue &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;--%1&apos;</source>
        <translation>valeur inattendue après &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>too many arguments (at most DAY, MONTH and YEAR)</source>
        <translation>trop d’arguments (au plus DAY, MONTH et YEAR)</translation>
    </message>
    <message>
        <source>a day needs a month and a year: &apos;%1 %2&apos; has no year</source>
        <translation>un jour demande un mois et une année&#xa0;: &apos;%1 %2&apos; n’a pas d’année</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not 1 to 31</source>
        <translation>le jour &apos;%1&apos; n’est pas entre 1 et 31</translation>
    </message>
    <message>
        <source>month &apos;%1&apos; is not 1 to 12 or a month&apos;s name</source>
        <translation>le mois &apos;%1&apos; n’est ni un nombre de 1 à 12 ni un nom de mois</translation>
    </message>
    <message>
        <source>year &apos;%1&apos; is not 0 to 9999</source>
        <translation>l’année &apos;%1&apos; n’est pas entre 0 et 9999</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not in %2</source>
        <translation>le jour &apos;%1&apos; n’existe pas en %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a month&apos;s name or a year 0 to 9999</source>
        <translation>&apos;%1&apos; n’est ni un nom de mois ni une année de 0 à 9999</translation>
    </message>
    <message>
        <source>options &apos;-s&apos; and &apos;-m&apos; do not go together</source>
        <translation>les options &apos;-s&apos; et &apos;-m&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --text</source>
        <translation>l’option &apos;%1&apos; nécessite --text</translation>
    </message>
    <message>
        <source>option &apos;-3&apos; needs a month, not a year alone</source>
        <translation>l’option &apos;-3&apos; nécessite un mois, pas une année seule</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>over the week numbers of the text: as short as the language writes it, two to four letters</comment>
        <translation>Sem</translation>
    </message>
    <message>
        <source>Mark the days in reverse video, and underline the holidays: WHEN is &apos;auto&apos; (the default: only when standard output is a terminal and NO_COLOR is empty or unset), &apos;always&apos; (what --color alone means, NO_COLOR or not) or &apos;never&apos;.</source>
        <translation>Marquer les jours en vidéo inverse, et souligner les jours fériés&#xa0;: WHEN vaut &apos;auto&apos; (par défaut&#xa0;: seulement si la sortie standard est un terminal et que NO_COLOR est vide ou non défini), &apos;always&apos; (ce que signifie --color seul, que NO_COLOR soit défini ou non) ou &apos;never&apos;.</translation>
    </message>
    <message>
        <source>Print the public holidays of this year, or of YEAR, or of each year of FIRST-LAST, one line a day off in date order: the date (YYYY-MM-DD) in the calendar of --reform, then the name in the language of these texts; a substitute day for a holiday on a weekend has a line of its own. REGION is a country&apos;s or a region&apos;s code, in any case (&apos;DE&apos;, &apos;de-by&apos;); the option &apos;--holidays=list&apos; lists them with the first year known of each, and years before it have none. Without REGION, the holidays chosen in the windows, else those of the country of LC_ALL, else LC_TIME, else LANG. With --text, the holidays of each month are listed under it; the text underlines the holidays chosen or the locale&apos;s wherever it marks days (see --color), those of REGION with --holidays=REGION, and none with the option &apos;--holidays=none&apos;.</source>
        <translation>Afficher les jours fériés de l’année en cours, de l’année YEAR ou de chaque année de FIRST-LAST, une ligne par jour chômé dans l’ordre des dates&#xa0;: la date (YYYY-MM-DD) dans le calendrier de --reform, puis le nom dans la langue de ces textes&#xa0;; un jour de remplacement pour un jour férié tombant un week-end a sa propre ligne. REGION est le code d’un pays ou d’une région, en majuscules ou en minuscules (&apos;DE&apos;, &apos;de-by&apos;)&#xa0;; l’option &apos;--holidays=list&apos; les affiche avec la première année connue de chacun, et les années antérieures n’en ont aucun. Sans REGION, les jours fériés choisis dans les fenêtres, sinon ceux du pays de LC_ALL, sinon de LC_TIME, sinon de LANG. Avec --text, les jours fériés de chaque mois sont listés sous celui-ci&#xa0;; le texte souligne les jours fériés choisis ou ceux du pays de la locale partout où il marque des jours (voir --color), ceux de REGION avec --holidays=REGION, et aucun avec l’option &apos;--holidays=none&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a country&apos;s or a region&apos;s code of &apos;--holidays=list&apos;, &apos;list&apos; or &apos;none&apos; for &apos;--holidays&apos;</source>
        <translation>&apos;%1&apos; n’est pour &apos;--holidays&apos; ni le code d’un pays ou d’une région de &apos;--holidays=list&apos;, ni &apos;list&apos; ni &apos;none&apos;</translation>
    </message>
    <message>
        <source>no holidays chosen, and none for the locale: name a country or a region, such as &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; lists them)</source>
        <translation>aucun jour férié choisi, et aucun pour la locale&#xa0;: indiquer un pays ou une région, par exemple &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; les affiche)</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]</source>
        <translation>         ou&#xa0;: %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the program, a remark on what it printed</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>too many arguments for the holidays (a YEAR or FIRST-LAST)</source>
        <translation>trop d’arguments pour les jours fériés (un YEAR ou FIRST-LAST)</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known from %3 on</source>
        <comment>a region&apos;s code and name</comment>
        <translation>les jours fériés de %1 (%2) sont connus à partir de %3</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known up to %3</source>
        <comment>a region&apos;s code and name</comment>
        <translation>les jours fériés de %1 (%2) sont connus jusqu’en %3</translation>
    </message>
    <message>
        <source>Write the month (MONTH and YEAR) or the whole year (YEAR alone; this year without arguments) to FILE as a PDF document of one page, drawn as the calendar prints it, with the holidays the windows show; no display is needed. &apos;-&apos; writes it to standard output. FILE is written whole or not at all: one that exists is replaced only by a complete new one.</source>
        <translation>Écrire le mois (MONTH et YEAR) ou l’année entière (YEAR seul&#xa0;; cette année sans arguments) dans FILE en document PDF d’une page, dessiné comme le calendrier l’imprime, avec les jours fériés que montrent les fenêtres&#xa0;; aucun affichage n’est nécessaire. &apos;-&apos; l’écrit sur la sortie standard. FILE est écrit en entier ou pas du tout&#xa0;: un fichier qui existe n’est remplacé que par un nouveau fichier complet.</translation>
    </message>
    <message>
        <source>With --pdf, the paper: &apos;a4&apos; (the default) or &apos;letter&apos;.</source>
        <translation>Avec --pdf, le papier&#xa0;: &apos;a4&apos; (par défaut) ou &apos;letter&apos;.</translation>
    </message>
    <message>
        <source>With --pdf, turn the page across the paper: the default for a month, and for a year where it fills the page better.</source>
        <translation>Avec --pdf, placer la page en travers du papier&#xa0;: par défaut pour un mois, et pour une année là où elle remplit ainsi mieux la page.</translation>
    </message>
    <message>
        <source>With --pdf, set the page upright on the paper.</source>
        <translation>Avec --pdf, placer la page à la verticale sur le papier.</translation>
    </message>
    <message>
        <source>  or:  %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</source>
        <translation>         ou&#xa0;: %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Exit status: 0 if all went well, 1 without a display to open windows on or when the PDF file cannot be written, 2 for arguments it cannot use.</source>
        <translation>Code de sortie&#xa0;: 0 si tout s’est bien passé, 1 s’il n’y a pas d’affichage où ouvrir des fenêtres ou si le fichier PDF ne peut pas être écrit, 2 pour des arguments inutilisables.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; needs a file, such as &apos;--pdf=2027.pdf&apos; (&apos;-&apos; for standard output)</source>
        <translation>&apos;--pdf&apos; attend un fichier, par exemple &apos;--pdf=2027.pdf&apos; (&apos;-&apos; pour la sortie standard)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a4 or letter for &apos;--paper&apos;</source>
        <translation>&apos;%1&apos; n’est ni a4 ni letter pour &apos;--paper&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --pdf</source>
        <translation>l’option &apos;%1&apos; nécessite --pdf</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; do not go together</source>
        <translation>les options &apos;%1&apos; et &apos;%2&apos; sont incompatibles</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; draws a month or a year, not a day: &apos;%1&apos;</source>
        <translation>&apos;--pdf&apos; dessine un mois ou une année, pas un jour&#xa0;: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Open the year at a glance beside the calendar: the twelve months of the year it shows, in a window of their own.</source>
        <translation>Ouvrir l’année d’un coup d’œil à côté du calendrier&#xa0;: les douze mois de l’année qu’il montre, dans une fenêtre à part.</translation>
    </message>
    <message>
        <source>Print the moon&apos;s four principal phases (new moon, first quarter, full moon, last quarter) of this year, or of YEAR, or of each year of FIRST-LAST, one line a phase in time order: the local date (YYYY-MM-DD) in the calendar of --reform, the local time (HH:MM) and its offset from UT (+HH:MM or -HH:MM) in the time zone of TZ, else the system&apos;s, then the name. Outside the years 1800 to 2200 a &apos;~&apos; before the time says that it is approximate: the Earth&apos;s turning slows unevenly, so that the times may be minutes off a few centuries away and hours off in the far years, and an event near midnight may belong to the day before or after.</source>
        <translation>Afficher les quatre phases principales de la lune (nouvelle lune, premier quartier, pleine lune, dernier quartier) de l’année en cours, de l’année YEAR ou de chaque année de FIRST-LAST, une ligne par phase dans l’ordre du temps&#xa0;: la date locale (YYYY-MM-DD) dans le calendrier de --reform, l’heure locale (HH:MM) et son décalage par rapport à UT (+HH:MM ou -HH:MM) dans le fuseau horaire de TZ, sinon celui du système, puis le nom. En dehors des années 1800 à 2200, un &apos;~&apos; avant l’heure indique qu’elle est approximative&#xa0;: la rotation de la Terre ralentit irrégulièrement, si bien que les heures peuvent être décalées de quelques minutes à quelques siècles d’ici et de plusieurs heures dans les années lointaines, et qu’un événement proche de minuit peut tomber la veille ou le lendemain.</translation>
    </message>
    <message>
        <source>The same for the equinoxes and solstices, where spring, summer, autumn and winter begin in the northern hemisphere; with --moon, both in time order.</source>
        <translation>De même pour les équinoxes et les solstices, où commencent le printemps, l’été, l’automne et l’hiver dans l’hémisphère nord&#xa0;; avec --moon, les deux dans l’ordre du temps.</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Équinoxe de mars</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Solstice de juin</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Équinoxe de septembre</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Solstice de décembre</translation>
    </message>
    <message>
        <source>too many arguments for the moon and the seasons (a YEAR or FIRST-LAST)</source>
        <translation>trop d’arguments pour la lune et les saisons (un YEAR ou FIRST-LAST)</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]</source>
        <translation>         ou&#xa0;: %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]</source>
        <translation>         ou&#xa0;: %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Vendredi saint</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Ascension</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pentecôte</translation>
    </message>
    <message>
        <source>Print what is known of today, or of the day DAY MONTH YEAR (of MONTH YEAR or YEAR, its first day): one fact a line, &apos;key: value&apos;, the keys the same in every language (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, then hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), each date as numbers, then in words. The moon&apos;s line gives it at local noon: the part of its disc lit, 0 to 1, and its age in days since the new moon, then in words, with the principal phase the day has and its local time; the season&apos;s line names the equinox or solstice the day has. The Chinese calendar is checked for 1900 to 2100.</source>
        <translation>Affiche ce que l’on sait d’aujourd’hui, ou du jour DAY MONTH YEAR (de MONTH YEAR ou YEAR, son premier jour)&#xa0;: un fait par ligne, &apos;clé&#xa0;: valeur&apos;, les clés étant les mêmes dans toutes les langues (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, puis hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), chaque date en chiffres, puis en toutes lettres. La ligne de la lune la donne à midi, heure locale&#xa0;: la part éclairée de son disque, de 0 à 1, et son âge en jours depuis la nouvelle lune, puis en toutes lettres, avec la phase principale du jour et son heure locale&#xa0;; la ligne de la saison nomme l’équinoxe ou le solstice du jour. Le calendrier chinois est vérifié de 1900 à 2100.</translation>
    </message>
    <message>
        <source>%1% illuminated, %2 days old</source>
        <comment>the moon&apos;s lit part, its age</comment>
        <translation>éclairée à %1&#xa0;%, âgée de %2 jours</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Albania</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tchéquie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Yougoslavie</translation>
    </message>
</context>
<context>
    <name>DateGoto</name>
    <message>
        <source>&amp;Go to date...</source>
        <translation>Aller à la &amp;date...</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Aller à la date&#xa0;:</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Aller à la date</translation>
    </message>
    <message>
        <source>A day, a month or a year, such as 14 July 1789, July 1789 or 1789; Up and Down recall the dates gone to</source>
        <translation>Un jour, un mois ou une année, par exemple 14 juillet 1789, juillet 1789 ou 1789&#xa0;; Haut et Bas rappellent les dates déjà visitées</translation>
    </message>
    <message>
        <source>14 July 1789</source>
        <comment>an example of a date to type</comment>
        <translation>14 juillet 1789</translation>
    </message>
</context>
<context>
    <name>DateInput</name>
    <message>
        <source>“%1”: not a date; type one such as 14 July 1789 or 1789-07-14</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: ce n’est pas une date&#xa0;; tapez-en une comme 14 juillet 1789 ou 1789-07-14</translation>
    </message>
    <message>
        <source>“%1”: “%2” is not a month&apos;s name</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: «&#xa0;%2&#xa0;» n’est pas un nom de mois</translation>
    </message>
    <message>
        <source>“%1”: “%2” could be %3</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: «&#xa0;%2&#xa0;» pourrait être %3</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>“%1”: years run from 0 to 9999</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: les années vont de 0 à 9999</translation>
    </message>
    <message>
        <source>“%1”: months run from 1 to 12</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: les mois vont de 1 à 12</translation>
    </message>
    <message>
        <source>“%1”: there is no month %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: il n’y a pas de mois %2</translation>
    </message>
    <message>
        <source>“%1”: there is no day 0</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: il n’y a pas de jour 0</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>February and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>“%1”: %2 has %3 days</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2 compte %3 jours</translation>
    </message>
    <message>
        <source>Type a date, such as 14 July 1789 or 1789-07-14</source>
        <translation>Tapez une date, par exemple 14 juillet 1789 ou 1789-07-14</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>“%1” is not a date in this calendar: %2 was followed by %3</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date de ce calendrier&#xa0;: le %3 a suivi le %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>taken as %1 %2 %3</source>
        <comment>a typed date whose numbers name two days in two orders: the day, the month&apos;s name and the year it was read as</comment>
        <translation>compris comme le %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>DayFacts</name>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>dans %Ln jour</numerusform>
            <numerusform>dans %Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>il y a %Ln jour</numerusform>
            <numerusform>il y a %Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>the chosen day</source>
        <translation>le jour choisi</translation>
    </message>
    <message>
        <source>the day after the chosen day</source>
        <translation>le lendemain du jour choisi</translation>
    </message>
    <message>
        <source>the day before the chosen day</source>
        <translation>la veille du jour choisi</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days after the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln jour après le jour choisi</numerusform>
            <numerusform>%Ln jours après le jour choisi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days before the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln jour avant le jour choisi</numerusform>
            <numerusform>%Ln jours avant le jour choisi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the cell&apos;s marks, then what its day is</comment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>week %1</source>
        <comment>the ISO week</comment>
        <translation>semaine %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <comment>the ISO week and its year</comment>
        <translation>semaine %1 de %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>the date, its day of the year, its week, how far it is from today</comment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>the date, its day of the year, its week, how far it is from today and from the chosen day</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>day %1 of %n</source>
        <comment>the day of the year, of the days in the year</comment>
        <translation>
            <numerusform>jour %1 sur %n</numerusform>
            <numerusform>jour %1 sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Vendredi saint</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Dimanche de Pâques</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Ascension</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pentecôte</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Pâques orthodoxes</translation>
    </message>
    <message>
        <source>Gregorian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>grégorien&#xa0;: %1</translation>
    </message>
    <message>
        <source>Julian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>julien&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; %2; JDN %3</source>
        <comment>the day&apos;s facts, its date in the other calendar, its Julian Day Number</comment>
        <translation>%1&#xa0;; %2&#xa0;; jour julien %3</translation>
    </message>
    <message>
        <source>%1; JDN %2</source>
        <comment>the day&apos;s facts, its Julian Day Number</comment>
        <translation>%1&#xa0;; jour julien %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the feasts of the day, then its facts</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>the holiday&apos;s name</comment>
        <translation>jour férié&#xa0;: %1</translation>
    </message>
    <message>
        <source>observance: %1</source>
        <comment>a day kept widely but not off, by its name</comment>
        <translation>journée non chômée&#xa0;: %1</translation>
    </message>
    <message>
        <source>my day: %1</source>
        <comment>one of the person&apos;s own days, by its name</comment>
        <translation>mon jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the day&apos;s holidays, then what its day is</comment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1; %2: %3</source>
        <comment>the day&apos;s facts, then another calendar&apos;s name and the day in it</comment>
        <translation>%1&#xa0;; %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>EngineBrowser</name>
    <message>
        <source>Page</source>
        <comment>the web page shown</comment>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>MONTH</source>
        <comment>the title over the month selector</comment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>MILLENIUM</source>
        <comment>the title over the thousands digit of the year</comment>
        <translation>Millénaire</translation>
    </message>
    <message>
        <source>CENTURY</source>
        <comment>the title over the hundreds digit of the year</comment>
        <translation>Siècle</translation>
    </message>
    <message>
        <source>DECADE</source>
        <comment>the title over the tens digit of the year</comment>
        <translation>Décennie</translation>
    </message>
    <message>
        <source>YEAR</source>
        <comment>the title over the units digit of the year</comment>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Temporia</source>
        <comment>the button that shows the chosen month</comment>
        <translation>&amp;Temporia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Month to show</source>
        <translation>Mois à afficher</translation>
    </message>
    <message>
        <source>Millenium</source>
        <translation>Millénaire</translation>
    </message>
    <message>
        <source>Thousands digit of the year</source>
        <translation>Chiffre des milliers de l’année</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Siècle</translation>
    </message>
    <message>
        <source>Hundreds digit of the year</source>
        <translation>Chiffre des centaines de l’année</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Décennie</translation>
    </message>
    <message>
        <source>Tens digit of the year</source>
        <translation>Chiffre des dizaines de l’année</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Units digit of the year</source>
        <translation>Chiffre des unités de l’année</translation>
    </message>
    <message>
        <source>Shows the chosen month in the grid</source>
        <translation>Affiche le mois choisi dans la grille</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <comment>a day cell: the weekday of its column and the grid&apos;s row</comment>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a selector&apos;s list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Choose a month from the list: %1.</source>
        <translation>Choisissez un mois dans la liste&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Choose a digit from the list: %1.</source>
        <translation>Choisissez un chiffre dans la liste&#xa0;: %1.</translation>
    </message>
    <message>
        <source>“%1” is not in the list. %2</source>
        <comment>what was typed, then what to choose</comment>
        <translation>«&#xa0;%1&#xa0;» n’est pas dans la liste. %2</translation>
    </message>
    <message>
        <source>today</source>
        <comment>the mark on today&apos;s cell</comment>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>chosen day</source>
        <comment>the mark on the chosen day&apos;s cell</comment>
        <translation>jour choisi</translation>
    </message>
    <message>
        <source>TEMPORIA — %1</source>
        <comment>the caption with the calendar system shown</comment>
        <translation>TEMPORIA — %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the caption: the calendar system shown, the second calendar&apos;s months</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the caption: the second calendar, the months the grid spans</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <comment>the program&apos;s name</comment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>HolidayChooser</name>
    <message>
        <source>Public holidays</source>
        <comment>the caption of the dialog that chooses the holidays&apos; place</comment>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>&amp;Find a country or region:</source>
        <translation>&amp;Chercher un pays ou une région&#xa0;:</translation>
    </message>
    <message>
        <source>Find a country or region</source>
        <translation>Chercher un pays ou une région</translation>
    </message>
    <message>
        <source>Type part of a name or a code; Up and Down move through the places found, Enter takes one</source>
        <translation>Tapez une partie d’un nom ou d’un code&#xa0;; Haut et Bas parcourent les lieux trouvés, Entrée en choisit un</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <translation>Pays et régions</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays marked</comment>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>HolidayMenu</name>
    <message>
        <source>Holida&amp;ys</source>
        <comment>the grid&apos;s menu: the public holidays marked</comment>
        <translation>&amp;Jours fériés</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 on</source>
        <comment>a place, the first year its holidays are known</comment>
        <translation>Les jours fériés de %1 sont connus à partir de %2</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 to %3</source>
        <comment>a place, the first and last years its holidays are known</comment>
        <translation>Les jours fériés de %1 sont connus de %2 à %3</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no public holidays marked</comment>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>&amp;Choose a place...</source>
        <comment>a country or a region for the public holidays</comment>
        <translation>&amp;Choisir un lieu...</translation>
    </message>
</context>
<context>
    <name>HolidayReader</name>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>«&#xa0;%1&#xa0;» inattendu</translation>
    </message>
    <message>
        <source>&apos;of&apos; and a month must follow &apos;%1&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être suivi de «&#xa0;of&#xa0;» et d’un mois</translation>
    </message>
    <message>
        <source>no month after &apos;of&apos;</source>
        <translation>pas de mois après «&#xa0;of&#xa0;»</translation>
    </message>
    <message>
        <source>no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes are written so in every language: the file&apos;s words are English.</extracomment>
        <translation>pas de jour&#xa0;: un jour s’écrit «&#xa0;1 January&#xa0;», «&#xa0;15th of every month&#xa0;», «&#xa0;first Monday of May&#xa0;», «&#xa0;last Friday of every month&#xa0;», «&#xa0;Easter + 1&#xa0;» ou «&#xa0;Wednesday before 23 November&#xa0;»</translation>
    </message>
    <message>
        <source>no weekday after &apos;%1&apos;</source>
        <translation>pas de jour de la semaine après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un jour&#xa0;: un jour s’écrit «&#xa0;1 January&#xa0;», «&#xa0;15th of every month&#xa0;», «&#xa0;first Monday of May&#xa0;», «&#xa0;last Friday of every month&#xa0;», «&#xa0;Easter + 1&#xa0;» ou «&#xa0;Wednesday before 23 November&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no day %2</source>
        <extracomment>A month as the line names it, then a number: &apos;April&apos; has no day 31</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a pas de jour %2</translation>
    </message>
    <message>
        <source>a number of days from 0 to %1 must follow &apos;%2&apos;</source>
        <extracomment>After the greatest number, the sign from the line, + or -</extracomment>
        <translation>«&#xa0;%2&#xa0;» doit être suivi d’un nombre de jours de 0 à %1</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day</source>
        <translation>«&#xa0;%1&#xa0;» inattendu après le jour</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day: years come after a comma, as &apos;14 July, 1975-&apos;, or in brackets after a name of your own days, as &apos;14 July: Mum&apos;s birthday (1975)&apos;</source>
        <extracomment>The days in quotes are written so in every language; the name may be translated.</extracomment>
        <translation>«&#xa0;%1&#xa0;» inattendu après le jour&#xa0;: les années viennent après une virgule, comme «&#xa0;14 July, 1975-&#xa0;», ou entre parenthèses après le nom d’un de vos jours, comme «&#xa0;14 July: Anniversaire de maman (1975)&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; are no years: years are written 1954-1990, 1990-, -1994 or 2017, from 0 to 9999</source>
        <translation>«&#xa0;%1&#xa0;» ne sont pas des années&#xa0;: les années s’écrivent 1954-1990, 1990-, -1994 ou 2017, de 0 à 9999</translation>
    </message>
    <message>
        <source>&apos;%1&apos; runs backwards</source>
        <translation>«&#xa0;%1&#xa0;» est à l’envers</translation>
    </message>
    <message>
        <source>no &apos;:&apos; between the day and its name</source>
        <translation>pas de «&#xa0;:&#xa0;» entre le jour et son nom</translation>
    </message>
    <message>
        <source>a name after &apos;|&apos; starts with its language&apos;s two letters, as in &apos;| de Neujahr&apos;, not &apos;%1&apos;</source>
        <translation>un nom après «&#xa0;|&#xa0;» commence par les deux lettres de sa langue, comme dans «&#xa0;| de Neujahr&#xa0;», pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no name after &apos;:&apos;</source>
        <translation>pas de nom après «&#xa0;:&#xa0;»</translation>
    </message>
    <message>
        <source>no name after &apos;%1&apos;</source>
        <extracomment>After the two letters of a language: no name after &apos;de&apos;</extracomment>
        <translation>pas de nom après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name &apos;%1&apos; is not plain UTF-8 text</source>
        <translation>le nom «&#xa0;%1&#xa0;» n’est pas du simple texte UTF-8</translation>
    </message>
    <message>
        <source>two names in &apos;%1&apos;</source>
        <extracomment>The two letters of a language: two names in &apos;de&apos;</extracomment>
        <translation>deux noms en «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the &apos;country&apos; line belongs in a country&apos;s table, not in your own days</source>
        <translation>la ligne «&#xa0;country&#xa0;» a sa place dans le tableau d’un pays, pas dans vos propres jours</translation>
    </message>
    <message>
        <source>a region belongs in a country&apos;s table, not in your own days</source>
        <translation>une région a sa place dans le tableau d’un pays, pas dans vos propres jours</translation>
    </message>
    <message>
        <source>&apos;languages&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«&#xa0;languages&#xa0;» a sa place dans le tableau d’un pays, pas dans vos propres jours</translation>
    </message>
    <message>
        <source>the substitute rule belongs in a country&apos;s table, not in your own days</source>
        <translation>la règle des jours de remplacement a sa place dans le tableau d’un pays, pas dans vos propres jours</translation>
    </message>
    <message>
        <source>&apos;in&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«&#xa0;in&#xa0;» a sa place dans le tableau d’un pays, pas dans vos propres jours</translation>
    </message>
    <message>
        <source>&apos;substitute&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«&#xa0;substitute&#xa0;» a sa place dans le tableau d’un pays, pas dans vos propres jours</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood: after the day come years (1990-), &apos;in&apos; and regions, &apos;on&apos; or &apos;not on&apos; and a day, &apos;substitute&apos;, &apos;observance&apos; or &apos;moves&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas compris&#xa0;: après le jour viennent des années (1990-), «&#xa0;in&#xa0;» et des régions, «&#xa0;on&#xa0;» ou «&#xa0;not on&#xa0;» et un jour, «&#xa0;substitute&#xa0;», «&#xa0;observance&#xa0;» ou «&#xa0;moves&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a day&apos;s move is written as &apos;moves Sunday to the Saturday before&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: le déplacement d’un jour s’écrit «&#xa0;moves Sunday to the Saturday before&#xa0;»</translation>
    </message>
    <message>
        <source>two years in brackets, %1 and %2</source>
        <translation>deux années entre parenthèses, %1 et %2</translation>
    </message>
    <message>
        <source>no name before the year %1</source>
        <extracomment>A year in brackets: no name before the year (1975)</extracomment>
        <translation>pas de nom avant l’année %1</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>A 10000 YEAR TEMPORIA</source>
        <translation>TEMPORIA DE 10000 ANS</translation>
    </message>
    <message>
        <source>Background photograph</source>
        <translation>Photo d’arrière-plan</translation>
    </message>
    <message>
        <source>A click here minimises or restores the calendar</source>
        <translation>Un clic ici réduit ou rétablit le calendrier</translation>
    </message>
</context>
<context>
    <name>MonthActions</name>
    <message>
        <source>&amp;Copy month</source>
        <translation>&amp;Copier le mois</translation>
    </message>
    <message>
        <source>&amp;Print month...</source>
        <translation>&amp;Imprimer le mois...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>A&amp;perçu avant impression...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Week numbers</source>
        <translation>&amp;Numéros de semaine</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>%1 could not be printed on the printer %2.</source>
        <translation>Impossible d’imprimer %1 sur l’imprimante %2.</translation>
    </message>
    <message>
        <source>%1 could not be printed on the file %2.</source>
        <translation>Impossible d’imprimer %1 dans le fichier %2.</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>L’impression n’est pas disponible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MonthHolidays</name>
    <message>
        <source>%1: %2</source>
        <comment>a country, then one of its regions</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>about %1</source>
        <comment>a time of the sky that is approximate</comment>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>New moon at %1</source>
        <comment>a local time</comment>
        <translation>Nouvelle lune à %1</translation>
    </message>
    <message>
        <source>First quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Premier quartier à %1</translation>
    </message>
    <message>
        <source>Full moon at %1</source>
        <comment>a local time</comment>
        <translation>Pleine lune à %1</translation>
    </message>
    <message>
        <source>Last quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Dernier quartier à %1</translation>
    </message>
    <message>
        <source>March equinox at %1, spring begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Équinoxe de mars à %1, début du printemps dans l’hémisphère nord</translation>
    </message>
    <message>
        <source>June solstice at %1, summer begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Solstice de juin à %1, début de l’été dans l’hémisphère nord</translation>
    </message>
    <message>
        <source>September equinox at %1, autumn begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Équinoxe de septembre à %1, début de l’automne dans l’hémisphère nord</translation>
    </message>
    <message>
        <source>December solstice at %1, winter begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Solstice de décembre à %1, début de l’hiver dans l’hémisphère nord</translation>
    </message>
</context>
<context>
    <name>MonthSheet</name>
    <message>
        <source>%1 (my day)</source>
        <comment>one of the person&apos;s own days, in a list</comment>
        <translation>%1 (mon jour)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a calendar&apos;s name, then the months of it the month spans</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>OwnDays</name>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, too large for a file of days</source>
        <translation>il fait plus de 1 Mo, bien trop pour un fichier de jours</translation>
    </message>
    <message>
        <source>Your days could not be read from %1: %2.</source>
        <comment>the file, then why</comment>
        <translation>Vos jours n’ont pas pu être lus dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>A line of %1 could not be read; your other days are shown:</source>
        <translation>Une ligne de %1 n’a pas pu être lue&#xa0;; vos autres jours sont affichés&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read; your other days are shown:</source>
        <comment>two lines or more</comment>
        <translation>
            <numerusform>%n lignes de %1 n’ont pas pu être lues&#xa0;; vos autres jours sont affichés&#xa0;:</numerusform>
            <numerusform>%n lignes de %1 n’ont pas pu être lues&#xa0;; vos autres jours sont affichés&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <comment>a line of the file of days, then what is wrong with it</comment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>lines that cannot be read, after the first three</comment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, 1 year</source>
        <comment>an own day&apos;s name and the one year since the year it gives</comment>
        <translation>%1, 1 an</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n years</source>
        <comment>an own day&apos;s name and the years since the year it gives: Mum&apos;s birthday, 51 years (two years or more)</comment>
        <translation>
            <numerusform>%1, %n an</numerusform>
            <numerusform>%1, %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <comment>on stderr: the file, then why</comment>
        <translation>%1&#xa0;: ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines cannot be read</source>
        <comment>on stderr: the file, after its first bad lines</comment>
        <translation>
            <numerusform>%1&#xa0;: %n autre ligne ne peut pas être lue</numerusform>
            <numerusform>%1&#xa0;: %n autres lignes ne peuvent pas être lues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnDaysActions</name>
    <message>
        <source>&amp;Edit My Days...</source>
        <comment>the grid&apos;s menu: opens the file of the person&apos;s own days</comment>
        <translation>&amp;Modifier mes jours...</translation>
    </message>
    <message>
        <source>14 July: Mum&apos;s birthday (1975)
last Friday of every month: pay day
Easter + 49: Pentecost picnic</source>
        <comment>an example of the file of days: translate the names after the colons; the days before them stay in English, as the file is read</comment>
        <translation>14 July: Anniversaire de maman (1975)
last Friday of every month: Jour de paie
Easter + 49: Pique-nique de Pentecôte</translation>
    </message>
    <message>
        <source>My Days</source>
        <comment>the caption of a message about the file of the person&apos;s own days</comment>
        <translation>Mes jours</translation>
    </message>
    <message>
        <source>This run keeps its preferences in memory only, and reads no file of days.</source>
        <translation>Cette exécution ne garde ses préférences qu’en mémoire et ne lit aucun fichier de jours.</translation>
    </message>
    <message>
        <source>No program could be started to edit %1. Open it in a text editor: TEMPORIA shows your days as soon as it is saved.</source>
        <translation>Aucun programme n’a pu être lancé pour modifier %1. Ouvrez-le dans un éditeur de texte&#xa0;: TEMPORIA affiche vos jours dès qu’il est enregistré.</translation>
    </message>
    <message>
        <source>Your own days are read from %1, which is not there yet. Make it with a text editor, one day a line, as in:

%2

TEMPORIA shows them as soon as it is saved; the help on the calendar tells more.</source>
        <translation>Vos jours sont lus dans %1, qui n’existe pas encore. Créez-le avec un éditeur de texte, un jour par ligne, par exemple&#xa0;:

%2

TEMPORIA les affiche dès qu’il est enregistré&#xa0;; l’aide sur le calendrier en dit plus.</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>standard output</source>
        <comment>where --pdf=- writes</comment>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <comment>the program, the file, the reason</comment>
        <translation>%1&#xa0;: impossible d’écrire %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>the PDF document could not be made</source>
        <translation>le document PDF n’a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>Web pages cannot be shown here.

%1</source>
        <translation>Les pages web ne peuvent pas être affichées ici.

%1</translation>
    </message>
    <message>
        <source>No page view</source>
        <translation>Pas d’affichage des pages</translation>
    </message>
</context>
<context>
    <name>WeekColumn</name>
    <message>
        <source>WK</source>
        <comment>the header over the week numbers</comment>
        <translation>sem.</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the week numbers&apos; header in copied text, two letters at most</comment>
        <translation>Sm</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Numéro de semaine</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>semaine %1</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the header over the week numbers on the printed page and in the copied table: the language&apos;s abbreviation of week, written as a heading</comment>
        <translation>Sem.</translation>
    </message>
</context>
<context>
    <name>WorldDates</name>
    <message>
        <source>Hebrew</source>
        <translation>Hébraïque</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Musulman (civil)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Musulman (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>Indien national</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copte</translation>
    </message>
    <message>
        <source>Ethiopian</source>
        <translation>Éthiopien</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Bouddhiste</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Minguo</source>
        <translation>Minguo</translation>
    </message>
    <message>
        <source>leap %1</source>
        <comment>a leap month of the Chinese calendar, by the name of the month it repeats</comment>
        <translation>%1 intercalaire</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a year of the Chinese 60-year cycle by its name, then the Gregorian year it begins in</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a year, then the name of its era: 6 Reiwa, 2567 BE</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a date: the day, the month&apos;s name, the year</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 (tabular: the Umm al-Qura calendar has the years 1300 to 1600 only)</source>
        <comment>a date of the Islamic calendar outside the years the Saudi calendar has</comment>
        <translation>%1 (tabulaire&#xa0;: le calendrier Umm al-Qura n’a que les années 1300 à 1600)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s first day in a day cell: the day, the month&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 – %2 %3</source>
        <comment>the months spanned in one year: the first, the last, the year</comment>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 – %3 %4</source>
        <comment>the months spanned across two years: a month and its year, twice</comment>
        <translation>%1 %2 – %3 %4</translation>
    </message>
</context>
<context>
    <name>YearActions</name>
    <message>
        <source>Yea&amp;r at a glance</source>
        <comment>opens the year window from the grid&apos;s menu</comment>
        <translation>Anné&amp;e d’un coup d’œil</translation>
    </message>
</context>
<context>
    <name>YearWindow</name>
    <message>
        <source>The year cannot be shown: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>Impossible d’afficher l’année&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 at a glance</source>
        <comment>the year window&apos;s title: the year</comment>
        <translation>%1 d’un coup d’œil</translation>
    </message>
</context>
<context>
    <name>calendarnames</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, as a title</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <comment>weekday, day, month and year</comment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, month and year</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month&apos;s short name, without the year</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <comment>the program&apos;s name</comment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>TEMPORIA logo</source>
        <translation>Logo de TEMPORIA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>Starts the System Information program</source>
        <translation>Lance le programme Informations système</translation>
    </message>
    <message>
        <source>the TEMPORIA authors</source>
        <comment>after &quot;All rights held by&quot;</comment>
        <translation>les auteurs de TEMPORIA</translation>
    </message>
    <message>
        <source>Thanks for using this program. Do visit the web site for details</source>
        <translation>Merci d’utiliser ce programme. Plus de détails sur le site web</translation>
    </message>
    <message>
        <source>Requirment: WIN 9X</source>
        <comment>what the program needs to run</comment>
        <translation>Configuration requise&#xa0;: WIN 9X</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>All rights held by</source>
        <comment>before &quot;the TEMPORIA authors&quot;</comment>
        <translation>Droits détenus par</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>frmBrowser</name>
    <message>
        <source>Navigate my site</source>
        <translation>Parcourir mon site</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Affichage de la page</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Barre d’adresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>The TEMPORIA developers</source>
        <translation>L’équipe de TEMPORIA</translation>
    </message>
    <message>
        <source>Requirment: WIN 9x</source>
        <comment>what the program needs to run</comment>
        <translation>Configuration&#xa0;: WIN 9x</translation>
    </message>
    <message>
        <source>© 2026 TEMPORIA developers</source>
        <translation>© 2026 l’équipe TEMPORIA</translation>
    </message>
    <message>
        <source>Made by independent volunteers</source>
        <translation>Fait par des bénévoles</translation>
    </message>
    <message>
        <source>Freeware: everyone may copy and pass on TEMPORIA free of charge.</source>
        <translation>Gratuiciel&#xa0;: chacun peut copier et diffuser TEMPORIA gratuitement.</translation>
    </message>
</context>
<context>
    <name>rt</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Erreur d’exécution &apos;%1&apos;&#xa0;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L’indice n’appartient pas à la sélection</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Objet requis</translation>
    </message>
    <message>
        <source>Method failed</source>
        <translation>La méthode a échoué</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l’application ou par l’objet</translation>
    </message>
</context>
<context>
    <name>rt::Toolbar</name>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <comment>up time</comment>
        <translation>1 jour, %1</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Nom du système d’exploitation</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nom du système</translation>
    </message>
    <message>
        <source>System Type</source>
        <translation>Type du système</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>%1 Core(s), %2 Logical Processor(s)</source>
        <translation>%1 cœur(s), %2 processeur(s) logique(s)</translation>
    </message>
    <message>
        <source>%1 Logical Processor(s)</source>
        <translation>%1 processeur(s) logique(s)</translation>
    </message>
    <message>
        <source>Installed Physical Memory</source>
        <translation>Mémoire physique installée</translation>
    </message>
    <message>
        <source>Available Physical Memory</source>
        <translation>Mémoire physique disponible</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>C (no language or region set)</source>
        <translation>C (aucune langue ni région définie)</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 Hz, %4 dpi</source>
        <translation>%1 x %2 pixels, %3 Hz, %4 ppp</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Toolkit Version</source>
        <translation>Version de la boîte à outils</translation>
    </message>
    <message>
        <source>Build ABI</source>
        <translation>ABI de compilation</translation>
    </message>
    <message>
        <source>Platform Plugin</source>
        <translation>Module de plateforme</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Résumé système</translation>
    </message>
    <message>
        <source>Software Environment</source>
        <translation>Environnement logiciel</translation>
    </message>
    <message numerus="yes">
        <source>%n days, %1</source>
        <comment>up time</comment>
        <translation>
            <numerusform>%n jour, %1</numerusform>
            <numerusform>%n jours, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sysinfo::SysInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
</TS>
