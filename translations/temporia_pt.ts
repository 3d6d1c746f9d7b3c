<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Address</name>
    <message>
        <source>No address to open</source>
        <translation>Nenhum endereço para abrir</translation>
    </message>
    <message>
        <source>The address box was empty. Type an address such as https://www.example.org/ and press Enter.</source>
        <translation>A caixa de endereço estava vazia. Digite um endereço como https://www.example.org/ e pressione Enter.</translation>
    </message>
    <message>
        <source>Scripts are not run</source>
        <translation>Scripts não são executados</translation>
    </message>
    <message>
        <source>An address that starts with javascript: is a script to run in the page shown. The browser runs no script typed in the address box.</source>
        <translation>Um endereço que começa com javascript: é um script a ser executado na página exibida. O navegador não executa nenhum script digitado na caixa de endereço.</translation>
    </message>
    <message>
        <source>Not opened here</source>
        <translation>Não aberto aqui</translation>
    </message>
    <message>
        <source>Addresses that start with %1: belong to other programs. This browser opens web pages (http: and https:), files (file:) and its own pages (temporia:), and hands nothing to another program.</source>
        <translation>Endereços que começam com %1: pertencem a outros programas. Este navegador abre páginas da web (http: e https:), arquivos (file:) e suas próprias páginas (temporia:), e não repassa nada a outro programa.</translation>
    </message>
    <message>
        <source>Nothing refused</source>
        <translation>Nada foi recusado</translation>
    </message>
    <message>
        <source>This address can be opened: type it in the address box and press Enter.</source>
        <translation>Este endereço pode ser aberto: digite-o na caixa de endereço e pressione Enter.</translation>
    </message>
    <message>
        <source>Not an address</source>
        <translation>Não é um endereço</translation>
    </message>
    <message>
        <source>This is not written as an address. A web address has no spaces and looks like www.example.org or https://www.example.org/page.html.</source>
        <translation>Isto não está escrito como um endereço. Um endereço da web não tem espaços e se parece com www.example.org ou https://www.example.org/page.html.</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999</source>
        <translation>Um calendário perpétuo para os anos de 0 a 9999</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Using the calendar</source>
        <translation>Como usar o calendário</translation>
    </message>
    <message>
        <source>The leap-year rule</source>
        <translation>A regra dos anos bissextos</translation>
    </message>
    <message>
        <source>Keyboard keys</source>
        <translation>Teclas do teclado</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This address cannot be opened&lt;/h2&gt;
&lt;p&gt;Typed in the address box: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Nothing was run, and nothing was handed to another program. Correct the address and press Enter again, or go back to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Este endereço não pode ser aberto&lt;/h2&gt;
&lt;p&gt;Digitado na caixa de endereço: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Nada foi executado e nada foi repassado a outro programa. Corrija o endereço e pressione Enter de novo, ou volte à &lt;a href=&quot;index.html&quot;&gt;página de boas-vindas&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>(no address)</source>
        <translation>(sem endereço)</translation>
    </message>
    <message>
        <source>Page stopped</source>
        <translation>Página interrompida</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This page stopped&lt;/h2&gt;
&lt;p&gt;The page &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; stopped working and is no longer shown. The rest of the program carries on.&lt;/p&gt;
&lt;p&gt;Press &lt;b&gt;Refresh&lt;/b&gt; to load it again, or go to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Esta página parou&lt;/h2&gt;
&lt;p&gt;A página &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; parou de funcionar e não é mais exibida. O resto do programa continua.&lt;/p&gt;
&lt;p&gt;Pressione &lt;b&gt;Atualizar&lt;/b&gt; para carregá-la de novo, ou vá para a &lt;a href=&quot;index.html&quot;&gt;página de boas-vindas&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>CalendarMenu</name>
    <message>
        <source>Ca&amp;lendar</source>
        <comment>the grid&apos;s menu: the calendar system</comment>
        <translation>Calen&amp;dário</translation>
    </message>
    <message>
        <source>Gregorian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Gregoriano</translation>
    </message>
    <message>
        <source>Julian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Juliano</translation>
    </message>
    <message>
        <source>Gregorian from %1</source>
        <comment>the caption: the switch&apos;s first Gregorian day</comment>
        <translation>Gregoriano a partir de %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>the caption: the switch, then its country</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;TEMPORIA&apos;s calendar</source>
        <translation>Calendário do &amp;TEMPORIA</translation>
    </message>
    <message>
        <source>&amp;Gregorian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Gregoriano</translation>
    </message>
    <message>
        <source>&amp;Julian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Juliano</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 15 &amp;October 1582</source>
        <translation>Juliano, depois gregoriano a partir de 15 de &amp;outubro de 1582</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 14 Se&amp;ptember 1752</source>
        <translation>Juliano, depois gregoriano a partir de 14 de &amp;setembro de 1752</translation>
    </message>
    <message>
        <source>By &amp;country</source>
        <translation>Por &amp;país</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a country, its code and its first Gregorian day</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>&amp;Switch date...</source>
        <translation>&amp;Data da mudança...</translation>
    </message>
    <message>
        <source>The first day of the Gregorian calendar (YYYY-MM-DD);
the Julian calendar runs until the day before it:</source>
        <translation>O primeiro dia do calendário gregoriano (AAAA-MM-DD);
o calendário juliano vale até o dia anterior:</translation>
    </message>
    <message>
        <source>Switch date</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Data da mudança</translation>
    </message>
    <message>
        <source>“%1” is no switch date: type a Gregorian date from 0200-03-01 to 9999-12-31 as YYYY-MM-DD.</source>
        <translation>“%1” não é uma data de mudança: digite uma data gregoriana de 0200-03-01 a 9999-12-31 como AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>&amp;Moon phases and seasons</source>
        <translation>Fases da &amp;lua e estações</translation>
    </message>
    <message>
        <source>Seco&amp;nd calendar</source>
        <comment>the grid&apos;s menu: a calendar shown beside the days</comment>
        <translation>Segu&amp;ndo calendário</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no second calendar</comment>
        <translation>&amp;Nenhum</translation>
    </message>
    <message>
        <source>&amp;Islamic months begin</source>
        <comment>a submenu: the days the Islamic months are moved by</comment>
        <translation>Os meses islâmicos &amp;começam</translation>
    </message>
    <message>
        <source>as &amp;reckoned</source>
        <comment>the Islamic months not moved</comment>
        <translation>conforme o &amp;cálculo</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <comment>the Islamic months begin days before the reckoning</comment>
        <translation>
            <numerusform>%n dia antes</numerusform>
            <numerusform>%n dias antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <comment>the Islamic months begin days after the reckoning</comment>
        <translation>
            <numerusform>%n dia depois</numerusform>
            <numerusform>%n dias depois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the month as text instead of opening windows: with YEAR alone the whole year, three months across; with MONTH alone that month of this year; with no arguments today&apos;s month. DAY is marked, and today wherever it is shown (see --color). The months and weekdays are named in the language of LC_ALL, else LC_TIME, else --lang, else LANG.</source>
        <translation>Mostrar o mês como texto em vez de abrir janelas: só com YEAR, o ano inteiro, três meses lado a lado; só com MONTH, esse mês deste ano; sem argumentos, o mês atual. DAY é marcado, assim como o dia de hoje, onde quer que apareça (ver --color). Os meses e os dias da semana são nomeados no idioma de LC_ALL, senão no de LC_TIME, senão no de --lang, senão no de LANG.</translation>
    </message>
    <message>
        <source>With --text, print the month before and the month after beside the month, each under its own title; January 0 and December 9999 show the two months that exist. Not with YEAR alone.</source>
        <translation>Com --text, mostrar o mês anterior e o seguinte ao lado do mês, cada um sob o seu próprio título; janeiro do ano 0 e dezembro de 9999 mostram os dois meses que existem. Não se aplica só com YEAR.</translation>
    </message>
    <message>
        <source>With --text, number the days within the year, 1 to 366, in columns three wide; a whole year, or -3, then shows two months across, to stay within 80 columns.</source>
        <translation>Com --text, numerar os dias dentro do ano, de 1 a 366, em colunas de três caracteres de largura; um ano inteiro, ou -3, mostra então dois meses lado a lado, para não passar de 80 colunas.</translation>
    </message>
    <message>
        <source>Show the ISO 8601 week number before each week (in the text, in a first column headed &apos;Wk&apos;).</source>
        <translation>Mostrar o número da semana ISO 8601 antes de cada semana (no texto, na primeira coluna, com o título &apos;Sem&apos;).</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Sunday; with -w each week then has the number of the ISO week of its Monday.</source>
        <translation>Com --text, começar as semanas pelo domingo; com -w, cada semana tem então o número da semana ISO da sua segunda-feira.</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Monday: the default, and the windows&apos; only order.</source>
        <translation>Com --text, começar as semanas pela segunda-feira: é o predefinido e a única ordem das janelas.</translation>
    </message>
    <message>
        <source>The calendar, for the text and the windows: &apos;temporia&apos; (the default: the Gregorian leap years, but every 3200th year common), &apos;gregorian&apos;, &apos;julian&apos; (every fourth year a leap year), &apos;1582&apos; (Julian up to Thursday 4 October 1582, Gregorian from Friday 15 October), &apos;1752&apos; (Julian up to 2 September 1752, Gregorian from 14 September), a first Gregorian day YYYY-MM-DD (from 0200-03-01), or a country&apos;s two-letter code, in any case, for the day it went over. The days of a switch&apos;s gap are not in it, and week numbers follow ISO 8601&apos;s rule in its days. &apos;--reform=list&apos; lists the countries and their days.</source>
        <translation>O calendário, para o texto e para as janelas: &apos;temporia&apos; (o predefinido: os anos bissextos gregorianos, mas cada ano múltiplo de 3200 é comum), &apos;gregorian&apos;, &apos;julian&apos; (um ano em cada quatro é bissexto), &apos;1582&apos; (juliano até quinta-feira, 4 de outubro de 1582, gregoriano a partir de sexta-feira, 15 de outubro), &apos;1752&apos; (juliano até 2 de setembro de 1752, gregoriano a partir de 14 de setembro), um primeiro dia gregoriano YYYY-MM-DD (a partir de 0200-03-01), ou o código de duas letras de um país, em maiúsculas ou minúsculas, para o dia em que esse país fez a mudança. Os dias saltados na mudança não existem nesse calendário, e os números da semana aplicam aos seus dias a regra da ISO 8601. &apos;--reform=list&apos; lista os países e os seus dias.</translation>
    </message>
    <message>
        <source>Print Easter Sunday of this year, or of YEAR, or of each year of FIRST-LAST, one line a year starting with the date (YYYY-MM-DD) in the calendar of --reform. Up to 1582 by the Julian reckoning, from 1583 by the Gregorian; from the year 326 on.</source>
        <translation>Mostrar o Domingo de Páscoa deste ano, de YEAR ou de cada ano de FIRST-LAST, uma linha por ano que começa pela data (YYYY-MM-DD) no calendário de --reform. Até 1582 pelo cômputo juliano, desde 1583 pelo gregoriano; do ano 326 em diante.</translation>
    </message>
    <message>
        <source>The same for the Orthodox Easter, by the Julian reckoning in every year; with -e, each year&apos;s Western Easter comes first.</source>
        <translation>O mesmo para a Páscoa ortodoxa, pelo cômputo juliano em todos os anos; com -e, a Páscoa ocidental de cada ano vem primeiro.</translation>
    </message>
    <message>
        <source>Open the frame and the calendar at once, without the opening window.</source>
        <translation>Abrir logo a janela principal e o calendário, sem a janela de abertura.</translation>
    </message>
    <message>
        <source>Speak the language CODE (en, de, fr, es, it or pt) instead of the system&apos;s, in the windows and in these texts; the text names its months and weekdays in it too, unless LC_ALL or LC_TIME names a locale.</source>
        <translation>Usar o idioma CODE (en, de, fr, es, it ou pt) em vez do idioma do sistema, nas janelas e nestes textos; o texto nomeia também nele os seus meses e dias da semana, a não ser que LC_ALL ou LC_TIME indiquem uma localização.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, inside a message</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with &apos;%2&apos;</source>
        <translation>a opção &apos;%1&apos; não pode ser usada com &apos;%2&apos;</translation>
    </message>
    <message>
        <source>too many arguments for Easter (a YEAR or FIRST-LAST)</source>
        <translation>argumentos em excesso para a Páscoa (um YEAR ou FIRST-LAST)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year 0 to 9999 or FIRST-LAST</source>
        <translation>&apos;%1&apos; não é um ano de 0 a 9999 nem FIRST-LAST</translation>
    </message>
    <message>
        <source>the years &apos;%1&apos; run backwards</source>
        <translation>o intervalo de anos &apos;%1&apos; está invertido</translation>
    </message>
    <message>
        <source>no Easter date before %1, where its reckoning begins: &apos;%2&apos;</source>
        <translation>não há data da Páscoa antes de %1, ano em que começa o seu cômputo: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Domingo de Páscoa</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Páscoa ortodoxa</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999, weeks running Monday to Sunday.</source>
        <translation>Um calendário perpétuo para os anos de 0 a 9999, com semanas de segunda-feira a domingo.</translation>
    </message>
    <message>
        <source>The calendar opens on today&apos;s month, or on MONTH of YEAR; YEAR alone stands for its January, MONTH alone for that month of this year. MONTH is 1 to 12 or a month&apos;s name, in any case: an English one or its first three letters, or one in the language the text names the months in (see --text), in full or as that language shortens it; YEAR is 0 to 9999. A number alone is a year: &apos;12&apos; is the year 12, not December. DAY MONTH YEAR names a day (DAY 1 to 31, in that month), and the calendar opens on its month.</source>
        <translation>O calendário abre no mês atual, ou no mês MONTH do ano YEAR; YEAR sozinho indica o seu janeiro, MONTH sozinho esse mês deste ano. MONTH é um número de 1 a 12 ou o nome de um mês, em maiúsculas ou minúsculas: um nome inglês ou as suas três primeiras letras, ou um no idioma em que o texto nomeia os meses (ver --text), por extenso ou abreviado como esse idioma o abrevia; YEAR vai de 0 a 9999. Um número sozinho é um ano: &apos;12&apos; é o ano 12, não dezembro. DAY MONTH YEAR indica um dia (DAY de 1 a 31, nesse mês), e o calendário abre no seu mês.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not en, de, fr, es, it or pt for &apos;--lang&apos;</source>
        <translation>&apos;%1&apos; não é en, de, fr, es, it nem pt para &apos;--lang&apos;</translation>
    </message>
    <message>
        <source>An argument that begins with &apos;-&apos; is an option, and one not listed below is refused, a negative number such as &apos;-5&apos; too; after &apos;--&apos; every argument is DAY, MONTH or YEAR.</source>
        <translation>Um argumento que começa por &apos;-&apos; é uma opção, e um que não conste da lista abaixo é recusado, mesmo um número negativo como &apos;-5&apos;; depois de &apos;--&apos;, cada argumento é DAY, MONTH ou YEAR.</translation>
    </message>
    <message>
        <source>The windows and these texts speak the first of the languages of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that they know (English, German, French, Spanish, Italian and Portuguese), else English.</source>
        <translation>As janelas e estes textos usam o primeiro dos idiomas de LANGUAGE, LC_ALL, LC_MESSAGES e LANG que conhecem (inglês, alemão, francês, espanhol, italiano e português); caso contrário, o inglês.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [[[DAY] MONTH] YEAR]</source>
        <translation>Utilização: %1 [OPÇÃO]... [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</source>
        <translation>        ou: %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <comment>the program, what is wrong</comment>
        <translation>%1: %2; ver &apos;%1 --help&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not always, never or auto for &apos;--color&apos;</source>
        <translation>&apos;%1&apos; não é always, never nem auto para &apos;--color&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not temporia, gregorian, julian, 1582, 1752, a first Gregorian day YYYY-MM-DD from 0200-03-01 or a country&apos;s code (--reform=list) for &apos;--reform&apos;</source>
        <translation>&apos;%1&apos; não é temporia, gregorian, julian, 1582, 1752, um primeiro dia gregoriano YYYY-MM-DD a partir de 0200-03-01 nem o código de um país (--reform=list) para &apos;--reform&apos;</translation>
    </message>
    <message>
        <source>&apos;--lang&apos; needs a language, such as &apos;--lang=de&apos;</source>
        <translation>&apos;--lang&apos; precisa de um idioma, como &apos;--lang=de&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>opção desconhecida &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;--%1&apos;</source>
        <translation>valor inesperado depois de &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>too many arguments (at most DAY, MONTH and YEAR)</source>
        <translation>argumentos em excesso (no máximo DAY, MONTH e YEAR)</translation>
    </message>
    <message>
        <source>a day needs a month and a year: &apos;%1 %2&apos; has no year</source>
        <translation>um dia precisa de um mês e de um ano: &apos;%1 %2&apos; não tem ano</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not 1 to 31</source>
        <translation>o dia &apos;%1&apos; não está entre 1 e 31</translation>
    </message>
    <message>
        <source>month &apos;%1&apos; is not 1 to 12 or a month&apos;s name</source>
        <translation>o mês &apos;%1&apos; não é um número de 1 a 12 nem o nome de um mês</translation>
    </message>
    <message>
        <source>year &apos;%1&apos; is not 0 to 9999</source>
        <translation>o ano &apos;%1&apos; não está entre 0 e 9999</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not in %2</source>
        <translation>o dia &apos;%1&apos; não existe em %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a month&apos;s name or a year 0 to 9999</source>
        <translation>&apos;%1&apos; não é o nome de um mês nem um ano de 0 a 9999</translation>
    </message>
    <message>
        <source>options &apos;-s&apos; and &apos;-m&apos; do not go together</source>
        <translation>as opções &apos;-s&apos; e &apos;-m&apos; não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --text</source>
        <translation>a opção &apos;%1&apos; precisa de --text</translation>
    </message>
    <message>
        <source>option &apos;-3&apos; needs a month, not a year alone</source>
        <translation>a opção &apos;-3&apos; precisa de um mês, não só de um ano</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>over the week numbers of the text: as short as the language writes it, two to four letters</comment>
        <translation>Sem</translation>
    </message>
    <message>
        <source>Mark the days in reverse video, and underline the holidays: WHEN is &apos;auto&apos; (the default: only when standard output is a terminal and NO_COLOR is empty or unset), &apos;always&apos; (what --color alone means, NO_COLOR or not) or &apos;never&apos;.</source>
        <translation>Marcar os dias em vídeo inverso e sublinhar os feriados: WHEN é &apos;auto&apos; (o predefinido: só quando a saída padrão é um terminal e NO_COLOR está vazia ou não definida), &apos;always&apos; (o que significa --color sozinho, com ou sem NO_COLOR) ou &apos;never&apos;.</translation>
    </message>
    <message>
        <source>Print the public holidays of this year, or of YEAR, or of each year of FIRST-LAST, one line a day off in date order: the date (YYYY-MM-DD) in the calendar of --reform, then the name in the language of these texts; a substitute day for a holiday on a weekend has a line of its own. REGION is a country&apos;s or a region&apos;s code, in any case (&apos;DE&apos;, &apos;de-by&apos;); the option &apos;--holidays=list&apos; lists them with the first year known of each, and years before it have none. Without REGION, the holidays chosen in the windows, else those of the country of LC_ALL, else LC_TIME, else LANG. With --text, the holidays of each month are listed under it; the text underlines the holidays chosen or the locale&apos;s wherever it marks days (see --color), those of REGION with --holidays=REGION, and none with the option &apos;--holidays=none&apos;.</source>
        <translation>Mostrar os feriados deste ano, de YEAR ou de cada ano de FIRST-LAST, uma linha por dia de folga por ordem de data: a data (YYYY-MM-DD) no calendário de --reform e depois o nome na língua destes textos; um dia substituto de um feriado num fim de semana tem uma linha própria. REGION é o código de um país ou de uma região, em maiúsculas ou minúsculas (&apos;DE&apos;, &apos;de-by&apos;); a opção &apos;--holidays=list&apos; lista-os com o primeiro ano conhecido de cada um, e os anos anteriores não têm nenhum. Sem REGION, os feriados escolhidos nas janelas; senão, os do país de LC_ALL, senão de LC_TIME, senão de LANG. Com --text, os feriados de cada mês são listados por baixo dele; o texto sublinha os feriados escolhidos ou os do país da localização onde quer que marque dias (ver --color), os de REGION com --holidays=REGION e nenhum com a opção &apos;--holidays=none&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a country&apos;s or a region&apos;s code of &apos;--holidays=list&apos;, &apos;list&apos; or &apos;none&apos; for &apos;--holidays&apos;</source>
        <translation>&apos;%1&apos; não é para &apos;--holidays&apos; o código de um país ou de uma região de &apos;--holidays=list&apos;, nem &apos;list&apos; nem &apos;none&apos;</translation>
    </message>
    <message>
        <source>no holidays chosen, and none for the locale: name a country or a region, such as &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; lists them)</source>
        <translation>nenhum feriado escolhido e nenhum para a localização: indique um país ou uma região, como &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; lista-os)</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]</source>
        <translation>        ou: %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the program, a remark on what it printed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>too many arguments for the holidays (a YEAR or FIRST-LAST)</source>
        <translation>argumentos em excesso para os feriados (um YEAR ou FIRST-LAST)</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known from %3 on</source>
        <comment>a region&apos;s code and name</comment>
        <translation>os feriados de %1 (%2) são conhecidos a partir de %3</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known up to %3</source>
        <comment>a region&apos;s code and name</comment>
        <translation>os feriados de %1 (%2) são conhecidos até %3</translation>
    </message>
    <message>
        <source>Write the month (MONTH and YEAR) or the whole year (YEAR alone; this year without arguments) to FILE as a PDF document of one page, drawn as the calendar prints it, with the holidays the windows show; no display is needed. &apos;-&apos; writes it to standard output. FILE is written whole or not at all: one that exists is replaced only by a complete new one.</source>
        <translation>Escrever o mês (MONTH e YEAR) ou o ano inteiro (YEAR sozinho; este ano sem argumentos) em FILE como documento PDF de uma página, desenhado como o calendário o imprime, com os feriados que as janelas mostram; não precisa de ambiente gráfico. &apos;-&apos; o escreve na saída padrão. FILE é escrito inteiro ou não é escrito: um arquivo que já existe só é substituído por um novo completo.</translation>
    </message>
    <message>
        <source>With --pdf, the paper: &apos;a4&apos; (the default) or &apos;letter&apos;.</source>
        <translation>Com --pdf, o papel: &apos;a4&apos; (o padrão) ou &apos;letter&apos;.</translation>
    </message>
    <message>
        <source>With --pdf, turn the page across the paper: the default for a month, and for a year where it fills the page better.</source>
        <translation>Com --pdf, pôr a página na horizontal no papel: o padrão para um mês, e para um ano quando assim preenche melhor a página.</translation>
    </message>
    <message>
        <source>With --pdf, set the page upright on the paper.</source>
        <translation>Com --pdf, pôr a página na vertical no papel.</translation>
    </message>
    <message>
        <source>  or:  %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</source>
        <translation>        ou: %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Exit status: 0 if all went well, 1 without a display to open windows on or when the PDF file cannot be written, 2 for arguments it cannot use.</source>
        <translation>Código de saída: 0 se tudo correu bem, 1 se não houver um ambiente gráfico onde abrir janelas ou se o arquivo PDF não puder ser escrito, 2 se houver argumentos que não pode usar.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; needs a file, such as &apos;--pdf=2027.pdf&apos; (&apos;-&apos; for standard output)</source>
        <translation>&apos;--pdf&apos; precisa de um arquivo, como &apos;--pdf=2027.pdf&apos; (&apos;-&apos; para a saída padrão)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a4 or letter for &apos;--paper&apos;</source>
        <translation>&apos;%1&apos; não é a4 nem letter para &apos;--paper&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --pdf</source>
        <translation>a opção &apos;%1&apos; precisa de --pdf</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; do not go together</source>
        <translation>as opções &apos;%1&apos; e &apos;%2&apos; não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; draws a month or a year, not a day: &apos;%1&apos;</source>
        <translation>&apos;--pdf&apos; desenha um mês ou um ano, não um dia: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Open the year at a glance beside the calendar: the twelve months of the year it shows, in a window of their own.</source>
        <translation>Abrir o ano num relance ao lado do calendário: os doze meses do ano que ele mostra, numa janela própria.</translation>
    </message>
    <message>
        <source>Print the moon&apos;s four principal phases (new moon, first quarter, full moon, last quarter) of this year, or of YEAR, or of each year of FIRST-LAST, one line a phase in time order: the local date (YYYY-MM-DD) in the calendar of --reform, the local time (HH:MM) and its offset from UT (+HH:MM or -HH:MM) in the time zone of TZ, else the system&apos;s, then the name. Outside the years 1800 to 2200 a &apos;~&apos; before the time says that it is approximate: the Earth&apos;s turning slows unevenly, so that the times may be minutes off a few centuries away and hours off in the far years, and an event near midnight may belong to the day before or after.</source>
        <translation>Mostrar as quatro fases principais da lua (lua nova, quarto crescente, lua cheia, quarto minguante) deste ano, de YEAR ou de cada ano de FIRST-LAST, uma linha por fase por ordem cronológica: a data local (YYYY-MM-DD) no calendário de --reform, a hora local (HH:MM) e a sua diferença em relação a UT (+HH:MM ou -HH:MM) no fuso horário de TZ, senão no do sistema, e depois o nome. Fora dos anos 1800 a 2200, um &apos;~&apos; antes da hora indica que é aproximada: a rotação da Terra abranda de forma irregular, pelo que as horas podem errar por minutos a alguns séculos de distância e por horas nos anos distantes, e um acontecimento perto da meia-noite pode pertencer ao dia anterior ou ao seguinte.</translation>
    </message>
    <message>
        <source>The same for the equinoxes and solstices, where spring, summer, autumn and winter begin in the northern hemisphere; with --moon, both in time order.</source>
        <translation>O mesmo para os equinócios e os solstícios, com os quais começam a primavera, o verão, o outono e o inverno no hemisfério norte; com --moon, ambos por ordem cronológica.</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Quarto crescente</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Equinócio de março</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Solstício de junho</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Equinócio de setembro</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Solstício de dezembro</translation>
    </message>
    <message>
        <source>too many arguments for the moon and the seasons (a YEAR or FIRST-LAST)</source>
        <translation>argumentos em excesso para a lua e as estações (um YEAR ou FIRST-LAST)</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]</source>
        <translation>        ou: %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]</source>
        <translation>        ou: %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Sexta-feira Santa</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Ascensão</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pentecostes</translation>
    </message>
    <message>
        <source>Print what is known of today, or of the day DAY MONTH YEAR (of MONTH YEAR or YEAR, its first day): one fact a line, &apos;key: value&apos;, the keys the same in every language (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, then hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), each date as numbers, then in words. The moon&apos;s line gives it at local noon: the part of its disc lit, 0 to 1, and its age in days since the new moon, then in words, with the principal phase the day has and its local time; the season&apos;s line names the equinox or solstice the day has. The Chinese calendar is checked for 1900 to 2100.</source>
        <translation>Mostra o que se sabe de hoje, ou do dia DAY MONTH YEAR (de MONTH YEAR ou YEAR, o seu primeiro dia): um dado por linha, &apos;chave: valor&apos;, com as chaves iguais em todas as línguas (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, depois hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), cada data em números, depois por extenso. A linha da lua dá-a ao meio-dia local: a parte iluminada do seu disco, de 0 a 1, e a sua idade em dias desde a lua nova, depois por extenso, com a fase principal do dia e a sua hora local; a linha da estação nomeia o equinócio ou o solstício do dia. O calendário chinês está verificado de 1900 a 2100.</translation>
    </message>
    <message>
        <source>%1% illuminated, %2 days old</source>
        <comment>the moon&apos;s lit part, its age</comment>
        <translation>%1% iluminada, %2 dias de idade</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Albania</source>
        <translation>Albânia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Áustria</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgária</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suíça</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tchéquia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlândia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grécia</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungria</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islândia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituânia</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letônia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polônia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romênia</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rússia</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suécia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Eslovênia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquia</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Iugoslávia</translation>
    </message>
</context>
<context>
    <name>DateGoto</name>
    <message>
        <source>&amp;Go to date...</source>
        <translation>&amp;Ir para a data...</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Ir para a data:</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Ir para a data</translation>
    </message>
    <message>
        <source>A day, a month or a year, such as 14 July 1789, July 1789 or 1789; Up and Down recall the dates gone to</source>
        <translation>Um dia, um mês ou um ano, como 14 de julho de 1789, julho de 1789 ou 1789; Para cima e Para baixo recuperam as datas já visitadas</translation>
    </message>
    <message>
        <source>14 July 1789</source>
        <comment>an example of a date to type</comment>
        <translation>14 de julho de 1789</translation>
    </message>
</context>
<context>
    <name>DateInput</name>
    <message>
        <source>“%1”: not a date; type one such as 14 July 1789 or 1789-07-14</source>
        <translation>“%1”: não é uma data; digite uma como 14 de julho de 1789 ou 1789-07-14</translation>
    </message>
    <message>
        <source>“%1”: “%2” is not a month&apos;s name</source>
        <translation>“%1”: “%2” não é o nome de um mês</translation>
    </message>
    <message>
        <source>“%1”: “%2” could be %3</source>
        <translation>“%1”: “%2” pode ser %3</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>“%1”: years run from 0 to 9999</source>
        <translation>“%1”: os anos vão de 0 a 9999</translation>
    </message>
    <message>
        <source>“%1”: months run from 1 to 12</source>
        <translation>“%1”: os meses vão de 1 a 12</translation>
    </message>
    <message>
        <source>“%1”: there is no month %2</source>
        <translation>“%1”: não existe o mês %2</translation>
    </message>
    <message>
        <source>“%1”: there is no day 0</source>
        <translation>“%1”: não existe o dia 0</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>February and its year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>“%1”: %2 has %3 days</source>
        <translation>“%1”: %2 tem %3 dias</translation>
    </message>
    <message>
        <source>Type a date, such as 14 July 1789 or 1789-07-14</source>
        <translation>Digite uma data, como 14 de julho de 1789 ou 1789-07-14</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>“%1” is not a date in this calendar: %2 was followed by %3</source>
        <translation>“%1” não é uma data deste calendário: ao dia %2 seguiu-se o dia %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>taken as %1 %2 %3</source>
        <comment>a typed date whose numbers name two days in two orders: the day, the month&apos;s name and the year it was read as</comment>
        <translation>entendido como %1 de %2 de %3</translation>
    </message>
</context>
<context>
    <name>DayFacts</name>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>amanhã</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>daqui a %Ln dia</numerusform>
            <numerusform>daqui a %Ln dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>há %Ln dia</numerusform>
            <numerusform>há %Ln dias</numerusform>
        </translation>
    </message>
    <message>
        <source>the chosen day</source>
        <translation>o dia escolhido</translation>
    </message>
    <message>
        <source>the day after the chosen day</source>
        <translation>o dia seguinte ao dia escolhido</translation>
    </message>
    <message>
        <source>the day before the chosen day</source>
        <translation>o dia anterior ao dia escolhido</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days after the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln dia depois do dia escolhido</numerusform>
            <numerusform>%Ln dias depois do dia escolhido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days before the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln dia antes do dia escolhido</numerusform>
            <numerusform>%Ln dias antes do dia escolhido</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the cell&apos;s marks, then what its day is</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>week %1</source>
        <comment>the ISO week</comment>
        <translation>semana %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <comment>the ISO week and its year</comment>
        <translation>semana %1 de %2</translation>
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
            <numerusform>dia %1 de %n</numerusform>
            <numerusform>dia %1 de %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Sexta-feira Santa</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Domingo de Páscoa</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Ascensão</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pentecostes</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Páscoa ortodoxa</translation>
    </message>
    <message>
        <source>Gregorian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>gregoriano: %1</translation>
    </message>
    <message>
        <source>Julian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>juliano: %1</translation>
    </message>
    <message>
        <source>%1; %2; JDN %3</source>
        <comment>the day&apos;s facts, its date in the other calendar, its Julian Day Number</comment>
        <translation>%1; %2; dia juliano %3</translation>
    </message>
    <message>
        <source>%1; JDN %2</source>
        <comment>the day&apos;s facts, its Julian Day Number</comment>
        <translation>%1; dia juliano %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the feasts of the day, then its facts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>the holiday&apos;s name</comment>
        <translation>feriado: %1</translation>
    </message>
    <message>
        <source>observance: %1</source>
        <comment>a day kept widely but not off, by its name</comment>
        <translation>data comemorativa (não é feriado): %1</translation>
    </message>
    <message>
        <source>my day: %1</source>
        <comment>one of the person&apos;s own days, by its name</comment>
        <translation>meu dia: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the day&apos;s holidays, then what its day is</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; %2: %3</source>
        <comment>the day&apos;s facts, then another calendar&apos;s name and the day in it</comment>
        <translation>%1; %2: %3</translation>
    </message>
</context>
<context>
    <name>EngineBrowser</name>
    <message>
        <source>Page</source>
        <comment>the web page shown</comment>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>MONTH</source>
        <comment>the title over the month selector</comment>
        <translation>MÊS</translation>
    </message>
    <message>
        <source>MILLENIUM</source>
        <comment>the title over the thousands digit of the year</comment>
        <translation>MILÊNIO</translation>
    </message>
    <message>
        <source>CENTURY</source>
        <comment>the title over the hundreds digit of the year</comment>
        <translation>SÉCULO</translation>
    </message>
    <message>
        <source>DECADE</source>
        <comment>the title over the tens digit of the year</comment>
        <translation>DÉCADA</translation>
    </message>
    <message>
        <source>YEAR</source>
        <comment>the title over the units digit of the year</comment>
        <translation>ANO</translation>
    </message>
    <message>
        <source>&amp;Temporia</source>
        <comment>the button that shows the chosen month</comment>
        <translation>&amp;Temporia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Month to show</source>
        <translation>Mês a mostrar</translation>
    </message>
    <message>
        <source>Millenium</source>
        <translation>Milênio</translation>
    </message>
    <message>
        <source>Thousands digit of the year</source>
        <translation>Algarismo dos milhares do ano</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Século</translation>
    </message>
    <message>
        <source>Hundreds digit of the year</source>
        <translation>Algarismo das centenas do ano</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Década</translation>
    </message>
    <message>
        <source>Tens digit of the year</source>
        <translation>Algarismo das dezenas do ano</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Units digit of the year</source>
        <translation>Algarismo das unidades do ano</translation>
    </message>
    <message>
        <source>Shows the chosen month in the grid</source>
        <translation>Mostra o mês escolhido na grade</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <comment>a day cell: the weekday of its column and the grid&apos;s row</comment>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a selector&apos;s list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Choose a month from the list: %1.</source>
        <translation>Escolha um mês da lista: %1.</translation>
    </message>
    <message>
        <source>Choose a digit from the list: %1.</source>
        <translation>Escolha um algarismo da lista: %1.</translation>
    </message>
    <message>
        <source>“%1” is not in the list. %2</source>
        <comment>what was typed, then what to choose</comment>
        <translation>“%1” não está na lista. %2</translation>
    </message>
    <message>
        <source>today</source>
        <comment>the mark on today&apos;s cell</comment>
        <translation>hoje</translation>
    </message>
    <message>
        <source>chosen day</source>
        <comment>the mark on the chosen day&apos;s cell</comment>
        <translation>dia escolhido</translation>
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
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <comment>the program&apos;s name</comment>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
</context>
<context>
    <name>HolidayChooser</name>
    <message>
        <source>Public holidays</source>
        <comment>the caption of the dialog that chooses the holidays&apos; place</comment>
        <translation>Feriados</translation>
    </message>
    <message>
        <source>&amp;Find a country or region:</source>
        <translation>&amp;Procurar um país ou uma região:</translation>
    </message>
    <message>
        <source>Find a country or region</source>
        <translation>Procurar um país ou uma região</translation>
    </message>
    <message>
        <source>Type part of a name or a code; Up and Down move through the places found, Enter takes one</source>
        <translation>Digite parte de um nome ou de um código; Cima e Baixo percorrem os lugares encontrados, Enter escolhe um</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <translation>Países e regiões</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays marked</comment>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>HolidayMenu</name>
    <message>
        <source>Holida&amp;ys</source>
        <comment>the grid&apos;s menu: the public holidays marked</comment>
        <translation>&amp;Feriados</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 on</source>
        <comment>a place, the first year its holidays are known</comment>
        <translation>Os feriados de %1 são conhecidos a partir de %2</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 to %3</source>
        <comment>a place, the first and last years its holidays are known</comment>
        <translation>Os feriados de %1 são conhecidos de %2 a %3</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no public holidays marked</comment>
        <translation>&amp;Nenhum</translation>
    </message>
    <message>
        <source>&amp;Choose a place...</source>
        <comment>a country or a region for the public holidays</comment>
        <translation>&amp;Escolher um lugar...</translation>
    </message>
</context>
<context>
    <name>HolidayReader</name>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>“%1” inesperado</translation>
    </message>
    <message>
        <source>&apos;of&apos; and a month must follow &apos;%1&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>“%1” deve ser seguido de “of” e de um mês</translation>
    </message>
    <message>
        <source>no month after &apos;of&apos;</source>
        <translation>falta o mês depois de “of”</translation>
    </message>
    <message>
        <source>no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes are written so in every language: the file&apos;s words are English.</extracomment>
        <translation>falta o dia: um dia se escreve “1 January”, “15th of every month”, “first Monday of May”, “last Friday of every month”, “Easter + 1” ou “Wednesday before 23 November”</translation>
    </message>
    <message>
        <source>no weekday after &apos;%1&apos;</source>
        <translation>falta o dia da semana depois de “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>“%1” não é um dia: um dia se escreve “1 January”, “15th of every month”, “first Monday of May”, “last Friday of every month”, “Easter + 1” ou “Wednesday before 23 November”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no day %2</source>
        <extracomment>A month as the line names it, then a number: &apos;April&apos; has no day 31</extracomment>
        <translation>“%1” não tem dia %2</translation>
    </message>
    <message>
        <source>a number of days from 0 to %1 must follow &apos;%2&apos;</source>
        <extracomment>After the greatest number, the sign from the line, + or -</extracomment>
        <translation>“%2” deve ser seguido de um número de dias de 0 a %1</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day</source>
        <translation>“%1” inesperado depois do dia</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day: years come after a comma, as &apos;14 July, 1975-&apos;, or in brackets after a name of your own days, as &apos;14 July: Mum&apos;s birthday (1975)&apos;</source>
        <extracomment>The days in quotes are written so in every language; the name may be translated.</extracomment>
        <translation>“%1” inesperado depois do dia: os anos vêm depois de uma vírgula, como “14 July, 1975-”, ou entre parênteses depois do nome de um dos seus dias, como “14 July: Aniversário da mamãe (1975)”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; are no years: years are written 1954-1990, 1990-, -1994 or 2017, from 0 to 9999</source>
        <translation>“%1” não são anos: os anos se escrevem 1954-1990, 1990-, -1994 ou 2017, de 0 a 9999</translation>
    </message>
    <message>
        <source>&apos;%1&apos; runs backwards</source>
        <translation>“%1” está invertido</translation>
    </message>
    <message>
        <source>no &apos;:&apos; between the day and its name</source>
        <translation>falta “:” entre o dia e seu nome</translation>
    </message>
    <message>
        <source>a name after &apos;|&apos; starts with its language&apos;s two letters, as in &apos;| de Neujahr&apos;, not &apos;%1&apos;</source>
        <translation>um nome depois de “|” começa pelas duas letras do seu idioma, como em “| de Neujahr”, não “%1”</translation>
    </message>
    <message>
        <source>no name after &apos;:&apos;</source>
        <translation>falta o nome depois de “:”</translation>
    </message>
    <message>
        <source>no name after &apos;%1&apos;</source>
        <extracomment>After the two letters of a language: no name after &apos;de&apos;</extracomment>
        <translation>falta o nome depois de “%1”</translation>
    </message>
    <message>
        <source>the name &apos;%1&apos; is not plain UTF-8 text</source>
        <translation>o nome “%1” não é texto UTF-8 simples</translation>
    </message>
    <message>
        <source>two names in &apos;%1&apos;</source>
        <extracomment>The two letters of a language: two names in &apos;de&apos;</extracomment>
        <translation>dois nomes em “%1”</translation>
    </message>
    <message>
        <source>the &apos;country&apos; line belongs in a country&apos;s table, not in your own days</source>
        <translation>a linha “country” vai na tabela de um país, não nos seus próprios dias</translation>
    </message>
    <message>
        <source>a region belongs in a country&apos;s table, not in your own days</source>
        <translation>uma região vai na tabela de um país, não nos seus próprios dias</translation>
    </message>
    <message>
        <source>&apos;languages&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>“languages” vai na tabela de um país, não nos seus próprios dias</translation>
    </message>
    <message>
        <source>the substitute rule belongs in a country&apos;s table, not in your own days</source>
        <translation>a regra dos dias substitutos vai na tabela de um país, não nos seus próprios dias</translation>
    </message>
    <message>
        <source>&apos;in&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>“in” vai na tabela de um país, não nos seus próprios dias</translation>
    </message>
    <message>
        <source>&apos;substitute&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>“substitute” vai na tabela de um país, não nos seus próprios dias</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood: after the day come years (1990-), &apos;in&apos; and regions, &apos;on&apos; or &apos;not on&apos; and a day, &apos;substitute&apos;, &apos;observance&apos; or &apos;moves&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>“%1” não é entendido: depois do dia vêm anos (1990-), “in” e regiões, “on” ou “not on” e um dia, “substitute”, “observance” ou “moves”</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a day&apos;s move is written as &apos;moves Sunday to the Saturday before&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>“%1”: a mudança de um dia se escreve “moves Sunday to the Saturday before”</translation>
    </message>
    <message>
        <source>two years in brackets, %1 and %2</source>
        <translation>dois anos entre parênteses, %1 e %2</translation>
    </message>
    <message>
        <source>no name before the year %1</source>
        <extracomment>A year in brackets: no name before the year (1975)</extracomment>
        <translation>falta o nome antes do ano %1</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>A 10000 YEAR TEMPORIA</source>
        <translation>TEMPORIA DE 10000 ANOS</translation>
    </message>
    <message>
        <source>Background photograph</source>
        <translation>Fotografia de fundo</translation>
    </message>
    <message>
        <source>A click here minimises or restores the calendar</source>
        <translation>Um clique aqui minimiza ou restaura o calendário</translation>
    </message>
</context>
<context>
    <name>MonthActions</name>
    <message>
        <source>&amp;Copy month</source>
        <translation>&amp;Copiar o mês</translation>
    </message>
    <message>
        <source>&amp;Print month...</source>
        <translation>Im&amp;primir o mês...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Week numbers</source>
        <translation>Números da &amp;semana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>%1 could not be printed on the printer %2.</source>
        <translation>Não foi possível imprimir %1 na impressora %2.</translation>
    </message>
    <message>
        <source>%1 could not be printed on the file %2.</source>
        <translation>Não foi possível imprimir %1 no arquivo %2.</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>Não é possível imprimir: %1</translation>
    </message>
</context>
<context>
    <name>MonthHolidays</name>
    <message>
        <source>%1: %2</source>
        <comment>a country, then one of its regions</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>about %1</source>
        <comment>a time of the sky that is approximate</comment>
        <translation>%1 aprox.</translation>
    </message>
    <message>
        <source>New moon at %1</source>
        <comment>a local time</comment>
        <translation>Lua nova às %1</translation>
    </message>
    <message>
        <source>First quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Quarto crescente às %1</translation>
    </message>
    <message>
        <source>Full moon at %1</source>
        <comment>a local time</comment>
        <translation>Lua cheia às %1</translation>
    </message>
    <message>
        <source>Last quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Quarto minguante às %1</translation>
    </message>
    <message>
        <source>March equinox at %1, spring begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Equinócio de março às %1, começa a primavera no hemisfério norte</translation>
    </message>
    <message>
        <source>June solstice at %1, summer begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Solstício de junho às %1, começa o verão no hemisfério norte</translation>
    </message>
    <message>
        <source>September equinox at %1, autumn begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Equinócio de setembro às %1, começa o outono no hemisfério norte</translation>
    </message>
    <message>
        <source>December solstice at %1, winter begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Solstício de dezembro às %1, começa o inverno no hemisfério norte</translation>
    </message>
</context>
<context>
    <name>MonthSheet</name>
    <message>
        <source>%1 (my day)</source>
        <comment>one of the person&apos;s own days, in a list</comment>
        <translation>%1 (meu dia)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a calendar&apos;s name, then the months of it the month spans</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OwnDays</name>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, too large for a file of days</source>
        <translation>tem mais de 1 MB, demais para um arquivo de dias</translation>
    </message>
    <message>
        <source>Your days could not be read from %1: %2.</source>
        <comment>the file, then why</comment>
        <translation>Não foi possível ler seus dias de %1: %2.</translation>
    </message>
    <message>
        <source>A line of %1 could not be read; your other days are shown:</source>
        <translation>Não foi possível ler uma linha de %1; seus outros dias são mostrados:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read; your other days are shown:</source>
        <comment>two lines or more</comment>
        <translation>
            <numerusform>Não foi possível ler %n linhas de %1; seus outros dias são mostrados:</numerusform>
            <numerusform>Não foi possível ler %n linhas de %1; seus outros dias são mostrados:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <comment>a line of the file of days, then what is wrong with it</comment>
        <translation>linha %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>lines that cannot be read, after the first three</comment>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, 1 year</source>
        <comment>an own day&apos;s name and the one year since the year it gives</comment>
        <translation>%1, 1 ano</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n years</source>
        <comment>an own day&apos;s name and the years since the year it gives: Mum&apos;s birthday, 51 years (two years or more)</comment>
        <translation>
            <numerusform>%1, %n ano</numerusform>
            <numerusform>%1, %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <comment>on stderr: the file, then why</comment>
        <translation>%1: não pode ser lido: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines cannot be read</source>
        <comment>on stderr: the file, after its first bad lines</comment>
        <translation>
            <numerusform>%1: não é possível ler mais %n linha</numerusform>
            <numerusform>%1: não é possível ler mais %n linhas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnDaysActions</name>
    <message>
        <source>&amp;Edit My Days...</source>
        <comment>the grid&apos;s menu: opens the file of the person&apos;s own days</comment>
        <translation>&amp;Editar meus dias...</translation>
    </message>
    <message>
        <source>14 July: Mum&apos;s birthday (1975)
last Friday of every month: pay day
Easter + 49: Pentecost picnic</source>
        <comment>an example of the file of days: translate the names after the colons; the days before them stay in English, as the file is read</comment>
        <translation>14 July: Aniversário da mamãe (1975)
last Friday of every month: Dia de pagamento
Easter + 49: Piquenique de Pentecostes</translation>
    </message>
    <message>
        <source>My Days</source>
        <comment>the caption of a message about the file of the person&apos;s own days</comment>
        <translation>Meus dias</translation>
    </message>
    <message>
        <source>This run keeps its preferences in memory only, and reads no file of days.</source>
        <translation>Esta execução guarda as preferências só na memória e não lê nenhum arquivo de dias.</translation>
    </message>
    <message>
        <source>No program could be started to edit %1. Open it in a text editor: TEMPORIA shows your days as soon as it is saved.</source>
        <translation>Nenhum programa pôde ser iniciado para editar %1. Abra-o num editor de texto: o TEMPORIA mostra seus dias assim que ele for salvo.</translation>
    </message>
    <message>
        <source>Your own days are read from %1, which is not there yet. Make it with a text editor, one day a line, as in:

%2

TEMPORIA shows them as soon as it is saved; the help on the calendar tells more.</source>
        <translation>Seus dias são lidos de %1, que ainda não existe. Crie-o com um editor de texto, um dia por linha, por exemplo:

%2

O TEMPORIA os mostra assim que ele for salvo; a ajuda do calendário diz mais.</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>standard output</source>
        <comment>where --pdf=- writes</comment>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <comment>the program, the file, the reason</comment>
        <translation>%1: não é possível escrever %2: %3</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>the PDF document could not be made</source>
        <translation>não foi possível criar o documento PDF</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>Web pages cannot be shown here.

%1</source>
        <translation>Páginas da web não podem ser exibidas aqui.

%1</translation>
    </message>
    <message>
        <source>No page view</source>
        <translation>Sem visualização de página</translation>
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
        <translation>Número da semana</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>semana %1</translation>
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
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Islâmico (civil)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Islâmico (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>Nacional indiano</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copta</translation>
    </message>
    <message>
        <source>Ethiopian</source>
        <translation>Etíope</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Budista</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Minguo</source>
        <translation>Minguo</translation>
    </message>
    <message>
        <source>leap %1</source>
        <comment>a leap month of the Chinese calendar, by the name of the month it repeats</comment>
        <translation>%1 intercalar</translation>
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
        <translation>%1 de %2 de %3</translation>
    </message>
    <message>
        <source>%1 (tabular: the Umm al-Qura calendar has the years 1300 to 1600 only)</source>
        <comment>a date of the Islamic calendar outside the years the Saudi calendar has</comment>
        <translation>%1 (tabular: o calendário Umm al-Qura só tem os anos de 1300 a 1600)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s first day in a day cell: the day, the month&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 – %2 %3</source>
        <comment>the months spanned in one year: the first, the last, the year</comment>
        <translation>%1 – %2 de %3</translation>
    </message>
    <message>
        <source>%1 %2 – %3 %4</source>
        <comment>the months spanned across two years: a month and its year, twice</comment>
        <translation>%1 de %2 – %3 de %4</translation>
    </message>
</context>
<context>
    <name>YearActions</name>
    <message>
        <source>Yea&amp;r at a glance</source>
        <comment>opens the year window from the grid&apos;s menu</comment>
        <translation>&amp;Ano num relance</translation>
    </message>
</context>
<context>
    <name>YearWindow</name>
    <message>
        <source>The year cannot be shown: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>Não é possível mostrar o ano: %1</translation>
    </message>
    <message>
        <source>%1 at a glance</source>
        <comment>the year window&apos;s title: the year</comment>
        <translation>%1 num relance</translation>
    </message>
</context>
<context>
    <name>calendarnames</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, as a title</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <comment>weekday, day, month and year</comment>
        <translation>%1, %2 de %3 de %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, month and year</comment>
        <translation>%1 de %2 de %3</translation>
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
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>TEMPORIA logo</source>
        <translation>Logotipo do TEMPORIA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. &amp;sistema...</translation>
    </message>
    <message>
        <source>Starts the System Information program</source>
        <translation>Inicia o programa Informações do sistema</translation>
    </message>
    <message>
        <source>the TEMPORIA authors</source>
        <comment>after &quot;All rights held by&quot;</comment>
        <translation>os autores do TEMPORIA</translation>
    </message>
    <message>
        <source>Thanks for using this program. Do visit the web site for details</source>
        <translation>Obrigado por usar este programa. Mais detalhes no site</translation>
    </message>
    <message>
        <source>Requirment: WIN 9X</source>
        <comment>what the program needs to run</comment>
        <translation>Requisito: WIN 9X</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>All rights held by</source>
        <comment>before &quot;the TEMPORIA authors&quot;</comment>
        <translation>Todos os direitos:</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>frmBrowser</name>
    <message>
        <source>Navigate my site</source>
        <translation>Navegar pelo meu site</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Visualização da página</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Barra de endereço</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Carregando...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>The TEMPORIA developers</source>
        <translation>A equipe do TEMPORIA</translation>
    </message>
    <message>
        <source>Requirment: WIN 9x</source>
        <comment>what the program needs to run</comment>
        <translation>Requisito: WIN 9x</translation>
    </message>
    <message>
        <source>© 2026 TEMPORIA developers</source>
        <translation>© 2026 a equipe do TEMPORIA</translation>
    </message>
    <message>
        <source>Made by independent volunteers</source>
        <translation>Feito por voluntários</translation>
    </message>
    <message>
        <source>Freeware: everyone may copy and pass on TEMPORIA free of charge.</source>
        <translation>Freeware: qualquer pessoa pode copiar e distribuir o TEMPORIA de graça.</translation>
    </message>
</context>
<context>
    <name>rt</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Erro em tempo de execução &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Objeto obrigatório</translation>
    </message>
    <message>
        <source>Method failed</source>
        <translation>Falha no método</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
</context>
<context>
    <name>rt::Toolbar</name>
    <message>
        <source>More buttons</source>
        <translation>Mais botões</translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <comment>up time</comment>
        <translation>1 dia, %1</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Nome do sistema operacional</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nome do sistema</translation>
    </message>
    <message>
        <source>System Type</source>
        <translation>Tipo de sistema</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>%1 Core(s), %2 Logical Processor(s)</source>
        <translation>%1 núcleo(s), %2 processador(es) lógico(s)</translation>
    </message>
    <message>
        <source>%1 Logical Processor(s)</source>
        <translation>%1 processador(es) lógico(s)</translation>
    </message>
    <message>
        <source>Installed Physical Memory</source>
        <translation>Memória física instalada</translation>
    </message>
    <message>
        <source>Available Physical Memory</source>
        <translation>Memória física disponível</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tempo de atividade</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Localidade</translation>
    </message>
    <message>
        <source>C (no language or region set)</source>
        <translation>C (nenhum idioma ou região definidos)</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 Hz, %4 dpi</source>
        <translation>%1 x %2 pixels, %3 Hz, %4 dpi</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Tela %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Toolkit Version</source>
        <translation>Versão do toolkit</translation>
    </message>
    <message>
        <source>Build ABI</source>
        <translation>ABI de compilação</translation>
    </message>
    <message>
        <source>Platform Plugin</source>
        <translation>Plugin da plataforma</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Resumo do sistema</translation>
    </message>
    <message>
        <source>Software Environment</source>
        <translation>Ambiente de software</translation>
    </message>
    <message numerus="yes">
        <source>%n days, %1</source>
        <comment>up time</comment>
        <translation>
            <numerusform>%n dia, %1</numerusform>
            <numerusform>%n dias, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sysinfo::SysInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
</TS>
