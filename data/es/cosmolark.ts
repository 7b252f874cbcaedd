<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ClassResultsTexts</name>
    <message>
        <location filename="../../src/class_results_qt/class_results_texts.cpp" line="+10" />
        <source>Area %1</source>
        <translation>Área %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>IQ test</source>
        <translation>Test de CI</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location filename="../../src/class_results_qt/class_results_texts.h" line="+14" />
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>part of a name</source>
        <translation>parte de un nombre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Games from:</source>
        <translation>Juegos desde:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>to:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Subject area:</source>
        <translation>Área temática:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Every area</source>
        <translation>Todas las áreas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark pupils not played since:</source>
        <translation>Marcar alumnos que no juegan desde:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One page per pupil</source>
        <translation>Una página por alumno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pupil's Games...</source>
        <translation>Juegos del alumno...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last played</source>
        <translation>Último juego</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First played</source>
        <translation>Primer juego</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average of last 10</source>
        <translation>Media de los últimos 10</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 best</source>
        <translation>%1 mejor</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 average of last 10</source>
        <translation>%1 media de los últimos 10</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 rank</source>
        <translation>%1 rango</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Has not played since %1</source>
        <translation>No ha jugado desde el %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 of %2 pupils shown, %3 games in the file.</source>
        <translation>Se muestran %1 de %2 alumnos; %3 juegos en el archivo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 have not played since %2.</source>
        <translation>%1 no han jugado desde el %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>1 line could not be read.</source>
        <translation>No se pudo leer 1 línea.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 lines could not be read.</source>
        <translation>No se pudieron leer %1 líneas.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The player file "%1" cannot be read. Check that it is there and that you may read it.</source>
        <translation>No se puede leer el archivo de jugadores "%1". Comprueba que existe y que tienes permiso para leerlo.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Player file: %1</source>
        <translation>Archivo de jugadores: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Export Class Results</source>
        <translation>Exportar resultados de la clase</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The class results were saved in "%1".</source>
        <translation>Los resultados de la clase se guardaron en "%1".</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The class results could not be saved in "%1": %2.</source>
        <translation>No se pudieron guardar los resultados de la clase en "%1": %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Print Class Results</source>
        <translation>Imprimir resultados de la clase</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Printed on %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Games of %1</source>
        <translation>Juegos de %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Subject area</source>
        <translation>Área temática</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Progress at:</source>
        <translation>Progreso en:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 games, best %2, average of the last 10: %3 (%4)</source>
        <translation>%1 juegos, mejor %2, media de los últimos 10: %3 (%4)</translation>
    </message>
</context>
<context>
    <name>DefinitionsForm</name>
    <message>
        <location filename="../../src/shell/definitions_form.cpp" line="+27" />
        <source> Cosmolark Help</source>
        <translation> Ayuda de Cosmolark</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Term</source>
        <translation>Término</translation>
    </message>
    <message>
        <location line="+30" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Features</source>
        <translation>Características</translation>
    </message>
    <message>
        <location line="+0" />
        <source>IQ Test</source>
        <translation>Test de CI</translation>
    </message>
</context>
<context>
    <name>DisplayMenu</name>
    <message>
        <location filename="../../src/platform/display_menu.cpp" line="+13" />
        <source>Full Screen	F11</source>
        <translation>Pantalla completa	F11</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Original Size</source>
        <translation>Tamaño original</translation>
    </message>
</context>
<context>
    <name>GoodByeForm</name>
    <message>
        <location filename="../../src/shell/good_bye_form.cpp" line="+22" />
        <location line="+31" />
        <source>Goodbye, %1!!!</source>
        <translation>¡¡¡Adiós, %1!!!</translation>
    </message>
    <message>
        <location line="-24" />
        <source>Hope you enjoyed playing!</source>
        <translation>¡Esperamos que te hayas divertido!</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../src/platform/qt/qt_translation.cpp" line="+34" />
        <source>English</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../../src/session/language_menu.cpp" line="+36" />
        <source>This language cannot be loaded: its files are missing or damaged.</source>
        <translation>No se puede cargar este idioma: faltan sus archivos o están dañados.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>MatchingWindow</name>
    <message>
        <location filename="../../src/levels/game_tables.cpp" line="+20" />
        <source>Match the picture to its name using the mouse.</source>
        <translation>Une la imagen con su nombre usando el ratón.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Match the pair of clues that describe each object.</source>
        <translation>Une las dos pistas que describen cada objeto.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Match the clue to the picture using the mouse.</source>
        <translation>Une la pista con la imagen usando el ratón.</translation>
    </message>
    <message>
        <location filename="../../src/matching/bonus_question.cpp" line="+71" />
        <location filename="../../src/matching/round_stages.cpp" line="+42" />
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+26" />
        <source>!!!   CORRECT   !!!</source>
        <translation>¡¡¡   CORRECTO   !!!</translation>
    </message>
    <message>
        <location line="+46" />
        <location filename="../../src/matching/matching_window.cpp" line="+122" />
        <source>Average Score %1</source>
        <translation>Puntuación media %1</translation>
    </message>
    <message>
        <location filename="../../src/matching/matching_controls.cpp" line="+12" />
        <source>Level </source>
        <translation>Nivel </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Round </source>
        <translation>Ronda </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Average Score </source>
        <translation>Puntuación media </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Time Bonus </source>
        <translation>Bono de tiempo </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Score </source>
        <translation>Puntuación </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Total Score </source>
        <translation>Puntuación total </translation>
    </message>
    <message>
        <location line="+5" />
        <source>100 Percent Correct!!!</source>
        <translation>¡¡¡100 por ciento correcto!!!</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Zany Bonus Question:</source>
        <translation>Pregunta extra loca:</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../../src/matching/matching_window.cpp" line="-97" />
        <source>Cosmolark</source>
        <translation>Cosmolark</translation>
    </message>
    <message>
        <location line="+95" />
        <location line="+26" />
        <location line="+61" />
        <source>Total Score %1</source>
        <translation>Puntuación total %1</translation>
    </message>
    <message>
        <location line="-80" />
        <source>Round %1 of %2</source>
        <translation>Ronda %1 de %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Time Bonus %1</source>
        <translation>Bono de tiempo %1</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Show Scores Summary</source>
        <translation>Ver resumen de puntuaciones</translation>
    </message>
    <message>
        <location filename="../../src/matching/round_stages.cpp" line="-24" />
        <source>Oops! Wrong answer! Try again.</source>
        <translation>¡Uy! ¡Respuesta incorrecta! Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SolarIq</name>
    <message>
        <location filename="../../src/iq_test/solar_iq.cpp" line="+41" />
        <source>Read the clue</source>
        <translation>Leer la pista</translation>
    </message>
    <message>
        <location line="+30" />
        <source>          IQ Test           </source>
        <translation>          Test de CI        </translation>
    </message>
    <message>
        <location line="+26" />
        <source>There are no clues for these subjects.</source>
        <translation>No hay pistas para estos temas.</translation>
    </message>
    <message>
        <location line="+8" />
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="+106" />
        <source>Total Score %1</source>
        <translation>Puntuación total %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Q %1 of 20</source>
        <translation>P %1 de 20</translation>
    </message>
    <message>
        <location line="+9" />
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="-82" />
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="+79" />
        <source>!!!   CORRECT   !!!</source>
        <translation>¡¡¡   CORRECTO   !!!</translation>
    </message>
    <message>
        <location filename="../../src/iq_test/solar_iq_controls.cpp" line="+24" />
        <source> IQ Level</source>
        <translation> Nivel de CI</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Q </source>
        <translation>P </translation>
    </message>
    <message>
        <location line="+10" />
        <source>Total Score </source>
        <translation>Puntuación total </translation>
    </message>
    <message>
        <location line="+82" />
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
</context>
<context>
    <name>Solarez</name>
    <message>
        <location filename="../../src/solarez/solarez_board.cpp" line="+138" />
        <source>Now click on correct choice.</source>
        <translation>Ahora haz clic en la respuesta correcta.</translation>
    </message>
    <message>
        <location filename="../../src/solarez/solarez_controls.cpp" line="+52" />
        <source>Essay</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../../src/solarez/solarez_stages.cpp" line="+18" />
        <source>%1          Review Screen</source>
        <translation>%1          Repaso</translation>
    </message>
</context>
<context>
    <name>SolarezStudy</name>
    <message>
        <location filename="../../src/study/solarez_study_controls.cpp" line="+52" />
        <source>Level S</source>
        <translation>Nivel E</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Essay </source>
        <translation>Texto </translation>
    </message>
    <message>
        <location line="+5" />
        <source>Note - Clues in the game appear in </source>
        <translation>Nota - Las pistas del juego aparecen en </translation>
    </message>
    <message>
        <location line="+2" />
        <source>bold.</source>
        <translation>negrita.</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Play First Game Level</source>
        <translation>Jugar el primer nivel</translation>
    </message>
    <message>
        <location filename="../../src/study/solarez_study_page.cpp" line="+77" />
        <source>Show Next Essay</source>
        <translation>Siguiente texto</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Go Through Review Again</source>
        <translation>Repasar otra vez</translation>
    </message>
    <message>
        <location filename="../../src/study/study_pages.cpp" line="+58" />
        <source>Essay %1 of %2</source>
        <translation>Texto %1 de %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>           Level S Study           </source>
        <translation>           Nivel E Estudio         </translation>
    </message>
</context>
<context>
    <name>Solartz</name>
    <message>
        <location filename="../../src/solartz/solartz_board.cpp" line="+167" />
        <source>Now click on correct choice.</source>
        <translation>Ahora haz clic en la respuesta correcta.</translation>
    </message>
    <message>
        <location filename="../../src/solartz/solartz_controls.cpp" line="+34" />
        <source>Essay</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Time Bonus</source>
        <translation>Bono de tiempo</translation>
    </message>
</context>
<context>
    <name>SpeakerButton</name>
    <message>
        <location filename="../../src/platform/host.h" line="+65" />
        <source>Reading aloud is not part of this installation of Cosmolark.</source>
        <translation>La lectura en voz alta no forma parte de esta instalación de Cosmolark.</translation>
    </message>
    <message>
        <location filename="../../src/platform/speaker_button.h" line="+20" />
        <source>Read aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop reading</source>
        <translation>Dejar de leer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Reading is off</source>
        <translation>Lectura desactivada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cannot read aloud</source>
        <translation>No se puede leer en voz alta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reading aloud is switched off. Switch it on in the Settings menu.</source>
        <translation>La lectura en voz alta está desactivada. Actívala en el menú Configuración.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../../src/session/language_content.cpp" line="+26" />
        <source>Cosmolark cannot start: the content file "%1" is missing from the game's folder or cannot be read.</source>
        <translation>Cosmolark no puede empezar: el archivo de contenido "%1" falta en la carpeta del juego o no se puede leer.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cosmolark cannot start: the content file "%1" is damaged: %2.</source>
        <translation>Cosmolark no puede empezar: el archivo de contenido "%1" está dañado: %2.</translation>
    </message>
    <message>
        <location filename="../../src/shell/startup_form.cpp" line="+119" />
        <source>Please install the game again.</source>
        <translation>Vuelve a instalar el juego.</translation>
    </message>
</context>
<context>
    <name>StartupForm</name>
    <message>
        <location line="-56" />
        <location line="+4" />
        <source>Brightwell Presents</source>
        <translation>Brightwell presenta</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Press Any Key To Continue</source>
        <translation>Pulsa una tecla para continuar</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Please Change Screen Resolution</source>
        <translation>Cambia la resolución de pantalla</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cosmolark requires 800 x 600 screen resolution with small fonts to display properly.<byte value="xd" /><byte value="xd" />To change your screen resolution:<byte value="xd" />1.  Right click anywhere on your Desktop<byte value="xd" />2.  Select Properties<byte value="xd" />3.  Click on Settings<byte value="xd" />4.  Under screen area select 800 x 600<byte value="xd" /><byte value="xd" />Click on yes if you'd like to continue the game anyway<byte value="xd" />Click on no if you'd like to exit the game and adjust your screen settings</source>
        <translation>Cosmolark necesita una resolución de pantalla de 800 x 600 con fuentes pequeñas para verse bien.<byte value="xd" /><byte value="xd" />Para cambiar la resolución de pantalla:<byte value="xd" />1.  Haz clic derecho en cualquier lugar del escritorio<byte value="xd" />2.  Elige Propiedades<byte value="xd" />3.  Haz clic en Configuración<byte value="xd" />4.  En Área de pantalla elige 800 x 600<byte value="xd" /><byte value="xd" />Haz clic en Sí si quieres seguir jugando de todos modos<byte value="xd" />Haz clic en No si quieres salir del juego y cambiar tu configuración de pantalla</translation>
    </message>
</context>
<context>
    <name>SubjectArea</name>
    <message>
        <location filename="../../src/levels/game_tables.cpp" line="+5" />
        <source>All Universe (Everything)</source>
        <translation>Todo el universo (todos los temas)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The Nine Planets</source>
        <translation>Los nueve planetas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asteroids, Meteors, Comets, etc.</source>
        <translation>Asteroides, meteoros, cometas, etc.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Types of Stars - Red Giants, White Dwarfs, etc.</source>
        <translation>Tipos de estrellas - gigantes rojas, enanas blancas, etc.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Galaxies, Nebulae, etc.</source>
        <translation>Galaxias, nebulosas, etc.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other - Gravity, Space Travel, Eclipses, etc.</source>
        <translation>Otros - gravedad, viajes espaciales, eclipses, etc.</translation>
    </message>
</context>
<context>
    <name>WelcomeForm</name>
    <message>
        <location filename="../../src/shell/welcome_form.cpp" line="+44" />
        <source> Welcome to Cosmolark !</source>
        <translation> ¡Bienvenido a Cosmolark!</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Welcome to Cosmolark !!!</source>
        <translation>¡¡¡Bienvenido a Cosmolark!!!</translation>
    </message>
    <message>
        <location line="+11" />
        <source>To Study Astronomy, Click Here</source>
        <translation>Para estudiar astronomía, haz clic aquí</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Study Level</source>
        <translation>Nivel de estudio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>To Play the Cosmolark Game Click Here</source>
        <translation>Para jugar a Cosmolark, haz clic aquí</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cosmolark Game</source>
        <translation>Juego Cosmolark</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To Take The Cosmolark IQ Test, Click Here</source>
        <translation>Para hacer el test de CI de Cosmolark, haz clic aquí</translation>
    </message>
    <message>
        <location line="+1" />
        <source>IQ Test</source>
        <translation>Test de CI</translation>
    </message>
    <message>
        <location line="+3" />
        <source>To learn more about Cosmolark please access the help menus at the top of each level.</source>
        <translation>Para saber más sobre Cosmolark, abre los menús de ayuda en la parte de arriba de cada nivel.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Have Fun Playing !</source>
        <translation>¡Diviértete jugando!</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Welcome to Cosmolark %1!!!</source>
        <translation>¡¡¡Bienvenido a Cosmolark, %1!!!</translation>
    </message>
</context>
</TS>