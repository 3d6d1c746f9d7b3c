<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Address</name>
    <message>
        <source>No address to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address box was empty. Type an address such as https://www.example.org/ and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts are not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An address that starts with javascript: is a script to run in the page shown. The browser runs no script typed in the address box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not opened here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses that start with %1: belong to other programs. This browser opens web pages (http: and https:), files (file:) and its own pages (temporia:), and hands nothing to another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address can be opened: type it in the address box and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not written as an address. A web address has no spaces and looks like www.example.org or https://www.example.org/page.html.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The leap-year rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;This address cannot be opened&lt;/h2&gt;
&lt;p&gt;Typed in the address box: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Nothing was run, and nothing was handed to another program. Correct the address and press Enter again, or go back to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;This page stopped&lt;/h2&gt;
&lt;p&gt;The page &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; stopped working and is no longer shown. The rest of the program carries on.&lt;/p&gt;
&lt;p&gt;Press &lt;b&gt;Refresh&lt;/b&gt; to load it again, or go to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateGoto</name>
    <message>
        <source>&amp;Go to date...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A day, a month or a year, such as 14 July 1789, July 1789 or 1789; Up and Down recall the dates gone to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 July 1789</source>
        <comment>an example of a date to type</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateInput</name>
    <message>
        <source>“%1”: not a date; type one such as 14 July 1789 or 1789-07-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: “%2” is not a month&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: “%2” could be %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: years run from 0 to 9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: months run from 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: there is no month %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: there is no day 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>February and its year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”: %2 has %3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a date, such as 14 July 1789 or 1789-07-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayFacts</name>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <comment>two days or more</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <comment>two days or more</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the chosen day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the day after the chosen day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the day before the chosen day</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln days after the chosen day</source>
        <comment>two days or more</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days before the chosen day</source>
        <comment>two days or more</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the cell&apos;s marks, then what its day is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week %1</source>
        <comment>the ISO week</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <comment>the ISO week and its year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>the date, its day of the year, its week, how far it is from today</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>the date, its day of the year, its week, how far it is from today and from the chosen day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>day %1 of %n</source>
        <comment>the day of the year, of the days in the year</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineBrowser</name>
    <message>
        <source>Page</source>
        <comment>the web page shown</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>MONTH</source>
        <comment>the title over the month selector</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MILLENIUM</source>
        <comment>the title over the thousands digit of the year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENTURY</source>
        <comment>the title over the hundreds digit of the year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DECADE</source>
        <comment>the title over the tens digit of the year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YEAR</source>
        <comment>the title over the units digit of the year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Temporia</source>
        <comment>the button that shows the chosen month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millenium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands digit of the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Century</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hundreds digit of the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tens digit of the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units digit of the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the chosen month in the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <comment>a day cell: the weekday of its column and the grid&apos;s row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a selector&apos;s list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a month from the list: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a digit from the list: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not in the list. %2</source>
        <comment>what was typed, then what to choose</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <comment>the mark on today&apos;s cell</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chosen day</source>
        <comment>the mark on the chosen day&apos;s cell</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <comment>the program&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>A 10000 YEAR TEMPORIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click here minimises or restores the calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthActions</name>
    <message>
        <source>&amp;Copy month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print month...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Week numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be printed on the printer %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be printed on the file %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>Web pages cannot be shown here.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekColumn</name>
    <message>
        <source>WK</source>
        <comment>the header over the week numbers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the week numbers&apos; header in copied text, two letters at most</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calendarnames</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, as a title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <comment>weekday, day, month and year</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <comment>the program&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPORIA logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the System Information program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the TEMPORIA authors</source>
        <comment>after &quot;All rights held by&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for using this program. Do visit the web site for details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirment: WIN 9X</source>
        <comment>what the program needs to run</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rights held by</source>
        <comment>before &quot;the TEMPORIA authors&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBrowser</name>
    <message>
        <source>Navigate my site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>The TEMPORIA developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirment: WIN 9x</source>
        <comment>what the program needs to run</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 TEMPORIA developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by independent volunteers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeware: everyone may copy and pass on TEMPORIA free of charge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rt</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rt::Toolbar</name>
    <message>
        <source>More buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <comment>up time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Core(s), %2 Logical Processor(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Logical Processor(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Physical Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Physical Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (no language or region set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 Hz, %4 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolkit Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build ABI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days, %1</source>
        <comment>up time</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sysinfo::SysInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
