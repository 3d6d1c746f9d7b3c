<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Address</name>
    <message>
        <source>No address to open</source>
        <translation>Keine Adresse zum Öffnen</translation>
    </message>
    <message>
        <source>The address box was empty. Type an address such as https://www.example.org/ and press Enter.</source>
        <translation>Das Adressfeld war leer. Geben Sie eine Adresse wie https://www.example.org/ ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Scripts are not run</source>
        <translation>Skripte werden nicht ausgeführt</translation>
    </message>
    <message>
        <source>An address that starts with javascript: is a script to run in the page shown. The browser runs no script typed in the address box.</source>
        <translation>Eine Adresse, die mit javascript: beginnt, ist ein Skript, das in der angezeigten Seite laufen soll. Der Browser führt kein Skript aus, das ins Adressfeld getippt wurde.</translation>
    </message>
    <message>
        <source>Not opened here</source>
        <translation>Hier nicht geöffnet</translation>
    </message>
    <message>
        <source>Addresses that start with %1: belong to other programs. This browser opens web pages (http: and https:), files (file:) and its own pages (temporia:), and hands nothing to another program.</source>
        <translation>Adressen, die mit %1: beginnen, gehören zu anderen Programmen. Dieser Browser öffnet Webseiten (http: und https:), Dateien (file:) und seine eigenen Seiten (temporia:) und gibt nichts an ein anderes Programm weiter.</translation>
    </message>
    <message>
        <source>Nothing refused</source>
        <translation>Nichts abgelehnt</translation>
    </message>
    <message>
        <source>This address can be opened: type it in the address box and press Enter.</source>
        <translation>Diese Adresse lässt sich öffnen: Geben Sie sie ins Adressfeld ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Not an address</source>
        <translation>Keine Adresse</translation>
    </message>
    <message>
        <source>This is not written as an address. A web address has no spaces and looks like www.example.org or https://www.example.org/page.html.</source>
        <translation>Das ist nicht als Adresse geschrieben. Eine Webadresse enthält keine Leerzeichen und sieht aus wie www.example.org oder https://www.example.org/page.html.</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999</source>
        <translation>Ein ewiger Kalender für die Jahre 0 bis 9999</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Using the calendar</source>
        <translation>Den Kalender benutzen</translation>
    </message>
    <message>
        <source>The leap-year rule</source>
        <translation>Die Schaltjahrregel</translation>
    </message>
    <message>
        <source>Keyboard keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This address cannot be opened&lt;/h2&gt;
&lt;p&gt;Typed in the address box: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Nothing was run, and nothing was handed to another program. Correct the address and press Enter again, or go back to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Diese Adresse lässt sich nicht öffnen&lt;/h2&gt;
&lt;p&gt;Ins Adressfeld getippt: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Es wurde nichts ausgeführt und nichts an ein anderes Programm weitergegeben. Berichtigen Sie die Adresse und drücken Sie erneut die Eingabetaste, oder kehren Sie zur &lt;a href=&quot;index.html&quot;&gt;Startseite&lt;/a&gt; zurück.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>(no address)</source>
        <translation>(keine Adresse)</translation>
    </message>
    <message>
        <source>Page stopped</source>
        <translation>Seite angehalten</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This page stopped&lt;/h2&gt;
&lt;p&gt;The page &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; stopped working and is no longer shown. The rest of the program carries on.&lt;/p&gt;
&lt;p&gt;Press &lt;b&gt;Refresh&lt;/b&gt; to load it again, or go to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Diese Seite wurde angehalten&lt;/h2&gt;
&lt;p&gt;Die Seite &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; funktioniert nicht mehr und wird nicht mehr angezeigt. Der Rest des Programms läuft weiter.&lt;/p&gt;
&lt;p&gt;Drücken Sie &lt;b&gt;Aktualisieren&lt;/b&gt;, um sie neu zu laden, oder gehen Sie zur &lt;a href=&quot;index.html&quot;&gt;Startseite&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>CalendarMenu</name>
    <message>
        <source>Ca&amp;lendar</source>
        <comment>the grid&apos;s menu: the calendar system</comment>
        <translation>Ka&amp;lender</translation>
    </message>
    <message>
        <source>Gregorian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Gregorianisch</translation>
    </message>
    <message>
        <source>Julian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Julianisch</translation>
    </message>
    <message>
        <source>Gregorian from %1</source>
        <comment>the caption: the switch&apos;s first Gregorian day</comment>
        <translation>Gregorianisch ab %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>the caption: the switch, then its country</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;TEMPORIA&apos;s calendar</source>
        <translation>&amp;TEMPORIA-Kalender</translation>
    </message>
    <message>
        <source>&amp;Gregorian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Gregorianisch</translation>
    </message>
    <message>
        <source>&amp;Julian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Julianisch</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 15 October 15&amp;82</source>
        <translation>Julianisch, dann gregorianisch ab 15. Oktober 15&amp;82</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 14 September 175&amp;2</source>
        <translation>Julianisch, dann gregorianisch ab 14. September 175&amp;2</translation>
    </message>
    <message>
        <source>By &amp;country</source>
        <translation>Nach &amp;Land</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a country, its code and its first Gregorian day</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>&amp;Switch date...</source>
        <translation>&amp;Umstellungsdatum...</translation>
    </message>
    <message>
        <source>The first day of the Gregorian calendar (YYYY-MM-DD);
the Julian calendar runs until the day before it:</source>
        <translation>Der erste Tag des gregorianischen Kalenders (JJJJ-MM-TT);
bis zum Tag davor gilt der julianische Kalender:</translation>
    </message>
    <message>
        <source>Switch date</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Umstellungsdatum</translation>
    </message>
    <message>
        <source>“%1” is no switch date: type a Gregorian date from 0200-03-01 to 9999-12-31 as YYYY-MM-DD.</source>
        <translation>„%1“ ist kein Umstellungsdatum: Geben Sie ein gregorianisches Datum von 0200-03-01 bis 9999-12-31 als JJJJ-MM-TT ein.</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Jugoslawien</translation>
    </message>
</context>
<context>
    <name>DateGoto</name>
    <message>
        <source>&amp;Go to date...</source>
        <translation>Zu &amp;Datum gehen...</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Gehe zu Datum:</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>A day, a month or a year, such as 14 July 1789, July 1789 or 1789; Up and Down recall the dates gone to</source>
        <translation>Ein Tag, ein Monat oder ein Jahr, etwa 14. Juli 1789, Juli 1789 oder 1789; Pfeil hoch und runter holen die schon aufgerufenen Daten zurück</translation>
    </message>
    <message>
        <source>14 July 1789</source>
        <comment>an example of a date to type</comment>
        <translation>14. Juli 1789</translation>
    </message>
</context>
<context>
    <name>DateInput</name>
    <message>
        <source>“%1”: not a date; type one such as 14 July 1789 or 1789-07-14</source>
        <translation>„%1“: kein Datum; geben Sie eines wie 14. Juli 1789 oder 1789-07-14 ein</translation>
    </message>
    <message>
        <source>“%1”: “%2” is not a month&apos;s name</source>
        <translation>„%1“: „%2“ ist kein Monatsname</translation>
    </message>
    <message>
        <source>“%1”: “%2” could be %3</source>
        <translation>„%1“: „%2“ könnte %3 sein</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>“%1”: years run from 0 to 9999</source>
        <translation>„%1“: Die Jahre reichen von 0 bis 9999</translation>
    </message>
    <message>
        <source>“%1”: months run from 1 to 12</source>
        <translation>„%1“: Die Monate reichen von 1 bis 12</translation>
    </message>
    <message>
        <source>“%1”: there is no month %2</source>
        <translation>„%1“: Es gibt keinen Monat %2</translation>
    </message>
    <message>
        <source>“%1”: there is no day 0</source>
        <translation>„%1“: Es gibt keinen Tag 0</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>February and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>“%1”: %2 has %3 days</source>
        <translation>„%1“: Der %2 hat %3 Tage</translation>
    </message>
    <message>
        <source>Type a date, such as 14 July 1789 or 1789-07-14</source>
        <translation>Geben Sie ein Datum ein, etwa 14. Juli 1789 oder 1789-07-14</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>“%1” is not a date in this calendar: %2 was followed by %3</source>
        <translation>„%1“ ist in diesem Kalender kein Datum: Auf den %2 folgte der %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month</comment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>DayFacts</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>in %Ln Tag</numerusform>
            <numerusform>in %Ln Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>vor %Ln Tag</numerusform>
            <numerusform>vor %Ln Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>the chosen day</source>
        <translation>der gewählte Tag</translation>
    </message>
    <message>
        <source>the day after the chosen day</source>
        <translation>der Tag nach dem gewählten Tag</translation>
    </message>
    <message>
        <source>the day before the chosen day</source>
        <translation>der Tag vor dem gewählten Tag</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days after the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln Tag nach dem gewählten Tag</numerusform>
            <numerusform>%Ln Tage nach dem gewählten Tag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days before the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln Tag vor dem gewählten Tag</numerusform>
            <numerusform>%Ln Tage vor dem gewählten Tag</numerusform>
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
        <translation>KW %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <comment>the ISO week and its year</comment>
        <translation>KW %1 des Jahres %2</translation>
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
            <numerusform>Tag %1 von %n</numerusform>
            <numerusform>Tag %1 von %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Karfreitag</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Ostersonntag</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Christi Himmelfahrt</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pfingstsonntag</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Orthodoxer Ostersonntag</translation>
    </message>
    <message>
        <source>Gregorian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>gregorianisch: %1</translation>
    </message>
    <message>
        <source>Julian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>julianisch: %1</translation>
    </message>
    <message>
        <source>%1; %2; JDN %3</source>
        <comment>the day&apos;s facts, its date in the other calendar, its Julian Day Number</comment>
        <translation>%1; %2; Julianisches Datum %3</translation>
    </message>
    <message>
        <source>%1; JDN %2</source>
        <comment>the day&apos;s facts, its Julian Day Number</comment>
        <translation>%1; Julianisches Datum %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the feasts of the day, then its facts</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>EngineBrowser</name>
    <message>
        <source>Page</source>
        <comment>the web page shown</comment>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>MONTH</source>
        <comment>the title over the month selector</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>MILLENIUM</source>
        <comment>the title over the thousands digit of the year</comment>
        <translation>Jahrtausend</translation>
    </message>
    <message>
        <source>CENTURY</source>
        <comment>the title over the hundreds digit of the year</comment>
        <translation>Jahrhundert</translation>
    </message>
    <message>
        <source>DECADE</source>
        <comment>the title over the tens digit of the year</comment>
        <translation>Jahrzehnt</translation>
    </message>
    <message>
        <source>YEAR</source>
        <comment>the title over the units digit of the year</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Temporia</source>
        <comment>the button that shows the chosen month</comment>
        <translation>&amp;Temporia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Month to show</source>
        <translation>Anzuzeigender Monat</translation>
    </message>
    <message>
        <source>Millenium</source>
        <translation>Jahrtausend</translation>
    </message>
    <message>
        <source>Thousands digit of the year</source>
        <translation>Tausenderstelle der Jahreszahl</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Jahrhundert</translation>
    </message>
    <message>
        <source>Hundreds digit of the year</source>
        <translation>Hunderterstelle der Jahreszahl</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Jahrzehnt</translation>
    </message>
    <message>
        <source>Tens digit of the year</source>
        <translation>Zehnerstelle der Jahreszahl</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Units digit of the year</source>
        <translation>Einerstelle der Jahreszahl</translation>
    </message>
    <message>
        <source>Shows the chosen month in the grid</source>
        <translation>Zeigt den gewählten Monat im Raster</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <comment>a day cell: the weekday of its column and the grid&apos;s row</comment>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a selector&apos;s list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Choose a month from the list: %1.</source>
        <translation>Wählen Sie einen Monat aus der Liste: %1.</translation>
    </message>
    <message>
        <source>Choose a digit from the list: %1.</source>
        <translation>Wählen Sie eine Ziffer aus der Liste: %1.</translation>
    </message>
    <message>
        <source>“%1” is not in the list. %2</source>
        <comment>what was typed, then what to choose</comment>
        <translation>„%1“ steht nicht in der Liste. %2</translation>
    </message>
    <message>
        <source>today</source>
        <comment>the mark on today&apos;s cell</comment>
        <translation>heute</translation>
    </message>
    <message>
        <source>chosen day</source>
        <comment>the mark on the chosen day&apos;s cell</comment>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>TEMPORIA — %1</source>
        <comment>the caption with the calendar system shown</comment>
        <translation>TEMPORIA — %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <comment>the program&apos;s name</comment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>A 10000 YEAR TEMPORIA</source>
        <translation>TEMPORIA FÜR 10000 JAHRE</translation>
    </message>
    <message>
        <source>Background photograph</source>
        <translation>Hintergrundfoto</translation>
    </message>
    <message>
        <source>A click here minimises or restores the calendar</source>
        <translation>Ein Klick hier minimiert den Kalender oder stellt ihn wieder her</translation>
    </message>
</context>
<context>
    <name>MonthActions</name>
    <message>
        <source>&amp;Copy month</source>
        <translation>Monat &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Print month...</source>
        <translation>Monat d&amp;rucken...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Week numbers</source>
        <translation>Kalender&amp;wochen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1 could not be printed on the printer %2.</source>
        <translation>%1 konnte nicht auf dem Drucker %2 gedruckt werden.</translation>
    </message>
    <message>
        <source>%1 could not be printed on the file %2.</source>
        <translation>%1 konnte nicht in die Datei %2 gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>Web pages cannot be shown here.

%1</source>
        <translation>Webseiten können hier nicht angezeigt werden.

%1</translation>
    </message>
    <message>
        <source>No page view</source>
        <translation>Keine Seitenansicht</translation>
    </message>
</context>
<context>
    <name>WeekColumn</name>
    <message>
        <source>WK</source>
        <comment>the header over the week numbers</comment>
        <translation>KW</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the week numbers&apos; header in copied text, two letters at most</comment>
        <translation>KW</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Kalenderwoche</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>KW %1</translation>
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
        <translation>%1, %2. %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, month and year</comment>
        <translation>%1. %2 %3</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <comment>the program&apos;s name</comment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>TEMPORIA logo</source>
        <translation>TEMPORIA-Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Starts the System Information program</source>
        <translation>Startet das Programm Systeminformationen</translation>
    </message>
    <message>
        <source>the TEMPORIA authors</source>
        <comment>after &quot;All rights held by&quot;</comment>
        <translation>den TEMPORIA-Autoren</translation>
    </message>
    <message>
        <source>Thanks for using this program. Do visit the web site for details</source>
        <translation>Danke für die Nutzung. Mehr zum Programm auf der Website</translation>
    </message>
    <message>
        <source>Requirment: WIN 9X</source>
        <comment>what the program needs to run</comment>
        <translation>Voraussetzung: WIN 9X</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>All rights held by</source>
        <comment>before &quot;the TEMPORIA authors&quot;</comment>
        <translation>Alle Rechte liegen bei</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmBrowser</name>
    <message>
        <source>Navigate my site</source>
        <translation>Meine Website durchblättern</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Adressleiste</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>The TEMPORIA developers</source>
        <translation>Die TEMPORIA-Entwickler</translation>
    </message>
    <message>
        <source>Requirment: WIN 9x</source>
        <comment>what the program needs to run</comment>
        <translation>Voraussetzung: WIN 9x</translation>
    </message>
    <message>
        <source>© 2026 TEMPORIA developers</source>
        <translation>© 2026 TEMPORIA-Entwickler</translation>
    </message>
    <message>
        <source>Made by independent volunteers</source>
        <translation>Von unabhängigen Freiwilligen</translation>
    </message>
    <message>
        <source>Freeware: everyone may copy and pass on TEMPORIA free of charge.</source>
        <translation>Freeware: Jeder darf TEMPORIA kostenlos kopieren und weitergeben.</translation>
    </message>
</context>
<context>
    <name>rt</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Laufzeitfehler &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Objekt erforderlich</translation>
    </message>
    <message>
        <source>Method failed</source>
        <translation>Methode fehlgeschlagen</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>rt::Toolbar</name>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <comment>up time</comment>
        <translation>1 Tag, %1</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Betriebssystemname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Systemname</translation>
    </message>
    <message>
        <source>System Type</source>
        <translation>Systemtyp</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>%1 Core(s), %2 Logical Processor(s)</source>
        <translation>%1 Kern(e), %2 logische(r) Prozessor(en)</translation>
    </message>
    <message>
        <source>%1 Logical Processor(s)</source>
        <translation>%1 logische(r) Prozessor(en)</translation>
    </message>
    <message>
        <source>Installed Physical Memory</source>
        <translation>Installierter physischer Speicher</translation>
    </message>
    <message>
        <source>Available Physical Memory</source>
        <translation>Verfügbarer physischer Speicher</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Gebietsschema</translation>
    </message>
    <message>
        <source>C (no language or region set)</source>
        <translation>C (keine Sprache oder Region eingestellt)</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 Hz, %4 dpi</source>
        <translation>%1 x %2 Pixel, %3 Hz, %4 dpi</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Toolkit Version</source>
        <translation>Toolkit-Version</translation>
    </message>
    <message>
        <source>Build ABI</source>
        <translation>Build-ABI</translation>
    </message>
    <message>
        <source>Platform Plugin</source>
        <translation>Plattform-Plugin</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Systemübersicht</translation>
    </message>
    <message>
        <source>Software Environment</source>
        <translation>Softwareumgebung</translation>
    </message>
    <message numerus="yes">
        <source>%n days, %1</source>
        <comment>up time</comment>
        <translation>
            <numerusform>%n Tag, %1</numerusform>
            <numerusform>%n Tage, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sysinfo::SysInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
</TS>
