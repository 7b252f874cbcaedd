<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ClassResultsTexts</name>
    <message>
        <location filename="../../src/class_results_qt/class_results_texts.cpp" line="+10"/>
        <source>Area %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IQ test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/class_results_qt/class_results_texts.h" line="+14"/>
        <source>Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>part of a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark pupils not played since:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One page per pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pupil&apos;s Games...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average of last 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 average of last 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Has not played since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 pupils shown, %3 games in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 have not played since %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 line could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lines could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The player file &quot;%1&quot; cannot be read. Check that it is there and that you may read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Player file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class results were saved in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The class results could not be saved in &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 games, best %2, average of the last 10: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefinitionsForm</name>
    <message>
        <location filename="../../src/shell/definitions_form.cpp" line="+27"/>
        <source> Cosmolark Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IQ Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayMenu</name>
    <message>
        <location filename="../../src/platform/display_menu.cpp" line="+13"/>
        <source>Full Screen	F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Original Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoodByeForm</name>
    <message>
        <location filename="../../src/shell/good_bye_form.cpp" line="+22"/>
        <location line="+31"/>
        <source>Goodbye, %1!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Hope you enjoyed playing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../src/platform/qt/qt_translation.cpp" line="+34"/>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../../src/session/language_menu.cpp" line="+36"/>
        <source>This language cannot be loaded: its files are missing or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchingWindow</name>
    <message>
        <location filename="../../src/levels/game_tables.cpp" line="+20"/>
        <source>Match the picture to its name using the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match the pair of clues that describe each object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match the clue to the picture using the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/matching/bonus_question.cpp" line="+71"/>
        <location filename="../../src/matching/round_stages.cpp" line="+42"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>!!!   CORRECT   !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../../src/matching/matching_window.cpp" line="+122"/>
        <source>Average Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/matching/matching_controls.cpp" line="+12"/>
        <source>Level </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average Score </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Bonus </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Score </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>100 Percent Correct!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zany Bonus Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/matching/matching_window.cpp" line="-97"/>
        <source>Cosmolark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+26"/>
        <location line="+61"/>
        <source>Total Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Round %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time Bonus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Show Scores Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/matching/round_stages.cpp" line="-24"/>
        <source>Oops! Wrong answer! Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolarIq</name>
    <message>
        <location filename="../../src/iq_test/solar_iq.cpp" line="+41"/>
        <source>Read the clue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>          IQ Test           </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>There are no clues for these subjects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="+106"/>
        <source>Total Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Q %1 of 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="-82"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="+79"/>
        <source>!!!   CORRECT   !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/iq_test/solar_iq_controls.cpp" line="+24"/>
        <source> IQ Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Q </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Score </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Solarez</name>
    <message>
        <location filename="../../src/solarez/solarez_board.cpp" line="+138"/>
        <source>Now click on correct choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/solarez/solarez_controls.cpp" line="+52"/>
        <source>Essay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/solarez/solarez_stages.cpp" line="+18"/>
        <source>%1          Review Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolarezStudy</name>
    <message>
        <location filename="../../src/study/solarez_study_controls.cpp" line="+52"/>
        <source>Level S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Essay </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note - Clues in the game appear in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Play First Game Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/study/solarez_study_page.cpp" line="+77"/>
        <source>Show Next Essay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go Through Review Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/study/study_pages.cpp" line="+58"/>
        <source>Essay %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>           Level S Study           </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Solartz</name>
    <message>
        <location filename="../../src/solartz/solartz_board.cpp" line="+167"/>
        <source>Now click on correct choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/solartz/solartz_controls.cpp" line="+34"/>
        <source>Essay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time Bonus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeakerButton</name>
    <message>
        <location filename="../../src/platform/host.h" line="+65"/>
        <source>Reading aloud is not part of this installation of Cosmolark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/platform/speaker_button.h" line="+20"/>
        <source>Read aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading aloud is switched off. Switch it on in the Settings menu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../../src/session/language_content.cpp" line="+26"/>
        <source>Cosmolark cannot start: the content file &quot;%1&quot; is missing from the game&apos;s folder or cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cosmolark cannot start: the content file &quot;%1&quot; is damaged: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/startup_form.cpp" line="+119"/>
        <source>Please install the game again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupForm</name>
    <message>
        <location line="-56"/>
        <location line="+4"/>
        <source>Brightwell Presents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Press Any Key To Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Please Change Screen Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cosmolark requires 800 x 600 screen resolution with small fonts to display properly.<byte value="xd"/><byte value="xd"/>To change your screen resolution:<byte value="xd"/>1.  Right click anywhere on your Desktop<byte value="xd"/>2.  Select Properties<byte value="xd"/>3.  Click on Settings<byte value="xd"/>4.  Under screen area select 800 x 600<byte value="xd"/><byte value="xd"/>Click on yes if you&apos;d like to continue the game anyway<byte value="xd"/>Click on no if you&apos;d like to exit the game and adjust your screen settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubjectArea</name>
    <message>
        <location filename="../../src/levels/game_tables.cpp" line="+5"/>
        <source>All Universe (Everything)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Nine Planets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asteroids, Meteors, Comets, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Types of Stars - Red Giants, White Dwarfs, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galaxies, Nebulae, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other - Gravity, Space Travel, Eclipses, etc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeForm</name>
    <message>
        <location filename="../../src/shell/welcome_form.cpp" line="+44"/>
        <source> Welcome to Cosmolark !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Cosmolark !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>To Study Astronomy, Click Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To Play the Cosmolark Game Click Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cosmolark Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To Take The Cosmolark IQ Test, Click Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IQ Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To learn more about Cosmolark please access the help menus at the top of each level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Have Fun Playing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Welcome to Cosmolark %1!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
