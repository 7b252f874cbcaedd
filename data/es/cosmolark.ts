<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ChartTable</name>
    <message>
        <location filename="../../src/platform/qt/chart_accessible.cpp" line="+21"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bands: %1.</source>
        <translation>Franjas: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Average %1.</source>
        <translation> Media %1.</translation>
    </message>
</context>
<context>
    <name>ClassResultsTexts</name>
    <message>
        <location filename="../../src/class_results_qt/class_results_texts.cpp" line="+10"/>
        <source>Area %1</source>
        <translation>Área %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IQ test</source>
        <translation>Test de CI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location filename="../../src/class_results_qt/class_results_texts.h" line="+14"/>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>part of a name</source>
        <translation>parte de un nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games from:</source>
        <translation>Juegos desde:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject area:</source>
        <translation>Área temática:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every area</source>
        <translation>Todas las áreas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark pupils not played since:</source>
        <translation>Marcar alumnos que no juegan desde:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One page per pupil</source>
        <translation>Una página por alumno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pupil&apos;s Games...</source>
        <translation>Juegos del alumno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last played</source>
        <translation>Último juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First played</source>
        <translation>Primer juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average of last 10</source>
        <translation>Media de los últimos 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 best</source>
        <translation>%1 mejor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 average of last 10</source>
        <translation>%1 media de los últimos 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 rank</source>
        <translation>%1 rango</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Has not played since %1</source>
        <translation>No ha jugado desde el %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 pupils shown, %3 games in the file.</source>
        <translation>Se muestran %1 de %2 alumnos; %3 juegos en el archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 have not played since %2.</source>
        <translation>%1 no han jugado desde el %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 line could not be read.</source>
        <translation>No se pudo leer 1 línea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lines could not be read.</source>
        <translation>No se pudieron leer %1 líneas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The player file &quot;%1&quot; cannot be read. Check that it is there and that you may read it.</source>
        <translation>No se puede leer el archivo de jugadores &quot;%1&quot;. Comprueba que existe y que tienes permiso para leerlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Player file: %1</source>
        <translation>Archivo de jugadores: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Class Results</source>
        <translation>Exportar resultados de la clase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class results were saved in &quot;%1&quot;.</source>
        <translation>Los resultados de la clase se guardaron en &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The class results could not be saved in &quot;%1&quot;: %2.</source>
        <translation>No se pudieron guardar los resultados de la clase en &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Class Results</source>
        <translation>Imprimir resultados de la clase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed on %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games of %1</source>
        <translation>Juegos de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject area</source>
        <translation>Área temática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress at:</source>
        <translation>Progreso en:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 games, best %2, average of the last 10: %3 (%4)</source>
        <translation>%1 juegos, mejor %2, media de los últimos 10: %3 (%4)</translation>
    </message>
</context>
<context>
    <name>DefinitionsForm</name>
    <message>
        <location filename="../../src/shell/definitions_form.cpp" line="+27"/>
        <source> Cosmolark Help</source>
        <translation> Ayuda de Cosmolark</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Term</source>
        <translation>Término</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Features</source>
        <translation>Características</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IQ Test</source>
        <translation>Test de CI</translation>
    </message>
</context>
<context>
    <name>DisplayMenu</name>
    <message>
        <location filename="../../src/platform/display_menu.cpp" line="+13"/>
        <source>Full Screen	F11</source>
        <translation>Pantalla completa	F11</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Original Size</source>
        <translation>Tamaño original</translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <location filename="../../src/platform/regular_file.cpp" line="+10"/>
        <source>it is a symbolic link, and the game never reads or writes a player file through a link</source>
        <translation>es un enlace simbólico, y el juego nunca lee ni escribe un archivo de jugadores a través de un enlace</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a folder has that name</source>
        <translation>hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a named pipe, not a plain file</source>
        <translation>es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a device, not a plain file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>you are not allowed to change it</source>
        <translation>no tienes permiso para cambiarlo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or the file has reached its size limit</source>
        <translation>el disco está lleno o el archivo llegó a su tamaño máximo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be created or opened</source>
        <translation>no se puede crear ni abrir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>writing to it failed</source>
        <translation>no se pudo escribir en él</translation>
    </message>
</context>
<context>
    <name>GameCaption</name>
    <message>
        <location filename="../../src/session/game_caption.cpp" line="+14"/>
        <source>          Level %1          </source>
        <translation>          Nivel %1          </translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <location filename="../../src/session/game_menus.cpp" line="+20"/>
        <source>IQ Test - 20 Questions</source>
        <translation>Test de CI - 20 preguntas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level S - Study Clues and Essays</source>
        <translation>Nivel E - Estudia pistas y textos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 1 - Match 3 pictures to names</source>
        <translation>Nivel 1 - Une 3 imágenes con sus nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 2 - Match 3 pictures with names to clues</source>
        <translation>Nivel 2 - Une 3 imágenes con nombre a sus pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 3 - Match 3 pictures to clues</source>
        <translation>Nivel 3 - Une 3 imágenes con sus pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 4 - Match 6 pictures with names to clues</source>
        <translation>Nivel 4 - Une 6 imágenes con nombre a sus pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 5 - Match 6 pictures to clues</source>
        <translation>Nivel 5 - Une 6 imágenes con sus pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 6 - Match 3 clues to 3 different clues, then select name</source>
        <translation>Nivel 6 - Une 3 pistas con otras 3 pistas y elige el nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 7- Match 6 clues to 6 different clues, then select name</source>
        <translation>Nivel 7 - Une 6 pistas con otras 6 pistas y elige el nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IQ Test - Answer 20 Questions</source>
        <translation>Test de CI - Responde 20 preguntas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Level 5 - Match 6 pictures with names to clues</source>
        <translation>Nivel 5 - Une 6 imágenes con nombre a sus pistas</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>IQ Test - Answer 20 multiple-choice questions</source>
        <translation>Test de CI - Responde 20 preguntas de opción múltiple</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+82"/>
        <source>IQ Test</source>
        <translation>Test de CI</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Level S - Study</source>
        <translation>Nivel E - Estudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 4 Level 4 - Match 6 pictures with names to clues</source>
        <translation>Nivel 4 - Une 6 imágenes con nombre a sus pistas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All Universe (Everything)</source>
        <translation>Todo el universo (todos los temas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Nine Planets</source>
        <translation>Los nueve planetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asteroids, Meteors, Comets, etc.</source>
        <translation>Asteroides, meteoros, cometas, etc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Types of Stars - Red Giants, White Dwarfs, etc.</source>
        <translation>Tipos de estrellas - gigantes rojas, enanas blancas, etc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galaxies, Nebulae, etc.</source>
        <translation>Galaxias, nebulosas, etc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other - Gravity, Space Travel, Eclipses, etc.</source>
        <translation>Otros - gravedad, viajes espaciales, eclipses, etc.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other - Gravity, Space Travel, Eclipses, etc</source>
        <translation>Otros - gravedad, viajes espaciales, eclipses, etc.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subject Area</source>
        <translation>Área temática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read Aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Instructions</source>
        <translation>Instrucciones del juego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game Features</source>
        <translation>Características del juego</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game Scoring</source>
        <translation>Puntuación del juego</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>About Cosmolark</source>
        <translation>Acerca de Cosmolark</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cosmolark<byte value="xd"/>
<byte value="xd"/>
Version %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Cosmolark<byte value="xd"/>
<byte value="xd"/>
Versión %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your scores are not being saved: no folder for them was found.</source>
        <translation>Tus puntuaciones no se están guardando: no se encontró una carpeta para ellas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your scores are kept in:<byte value="xd"/>
%1</source>
        <translation>Tus puntuaciones se guardan en:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>GoodByeForm</name>
    <message>
        <location filename="../../src/shell/good_bye_form.cpp" line="+22"/>
        <location line="+31"/>
        <source>Goodbye, %1!!!</source>
        <translation>¡¡¡Adiós, %1!!!</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Hope you enjoyed playing!</source>
        <translation>¡Esperamos que te hayas divertido!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../src/platform/qt/qt_translation.cpp" line="+34"/>
        <source>English</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../../src/session/language_menu.cpp" line="+36"/>
        <source>This language cannot be loaded: its files are missing or damaged.</source>
        <translation>No se puede cargar este idioma: faltan sus archivos o están dañados.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>MatchingWindow</name>
    <message>
        <location filename="../../src/levels/game_tables.cpp" line="+20"/>
        <source>Match the picture to its name using the mouse.</source>
        <translation>Une la imagen con su nombre usando el ratón.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match the pair of clues that describe each object.</source>
        <translation>Une las dos pistas que describen cada objeto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match the clue to the picture using the mouse.</source>
        <translation>Une la pista con la imagen usando el ratón.</translation>
    </message>
    <message>
        <location filename="../../src/matching/bonus_question.cpp" line="+71"/>
        <location filename="../../src/matching/round_stages.cpp" line="+42"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>!!!   CORRECT   !!!</source>
        <translation>¡¡¡   CORRECTO   !!!</translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../../src/matching/matching_window.cpp" line="+122"/>
        <source>Average Score %1</source>
        <translation>Puntuación media %1</translation>
    </message>
    <message>
        <location filename="../../src/matching/matching_controls.cpp" line="+12"/>
        <source>Level </source>
        <translation>Nivel </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round </source>
        <translation>Ronda </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average Score </source>
        <translation>Puntuación media </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Bonus </source>
        <translation>Bono de tiempo </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score </source>
        <translation>Puntuación </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Score </source>
        <translation>Puntuación total </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>100 Percent Correct!!!</source>
        <translation>¡¡¡100 por ciento correcto!!!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zany Bonus Question:</source>
        <translation>Pregunta extra loca:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../../src/matching/matching_window.cpp" line="-97"/>
        <source>Cosmolark</source>
        <translation>Cosmolark</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+26"/>
        <location line="+61"/>
        <source>Total Score %1</source>
        <translation>Puntuación total %1</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Round %1 of %2</source>
        <translation>Ronda %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time Bonus %1</source>
        <translation>Bono de tiempo %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Show Scores Summary</source>
        <translation>Ver resumen de puntuaciones</translation>
    </message>
    <message>
        <location filename="../../src/matching/round_stages.cpp" line="-24"/>
        <source>Oops! Wrong answer! Try again.</source>
        <translation>¡Uy! ¡Respuesta incorrecta! Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>NameForm</name>
    <message>
        <location filename="../../src/players/name_form.cpp" line="+44"/>
        <source> Cosmolark</source>
        <translation> Cosmolark</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Welcome to Cosmolark</source>
        <translation>Bienvenido a Cosmolark</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Sign In</source>
        <translation>Inicia sesión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First time players, please type your name.  When you&apos;re done, click OK.</source>
        <translation>Si juegas por primera vez, escribe tu nombre.  Cuando termines, haz clic en Aceptar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A name can be at most %1 characters long.</source>
        <translation>Un nombre puede tener hasta %1 caracteres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Otherwise, please select your name from the list.</source>
        <translation>Si no, elige tu nombre de la lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Teacher</source>
        <translation>Profesor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class Results...</source>
        <translation>Resultados de la clase...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The Class Results window opens with:  cosmolark --class-results %1</source>
        <translation>La ventana Resultados de la clase se abre con:  cosmolark --class-results %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Your scores cannot be saved under this name, because it holds a double quote (&quot;) or a special character such as a tab.  To keep your scores, click No and type your name as a first time player.<byte value="xd"/>
<byte value="xd"/>
Do you want to play without saving your scores?</source>
        <translation>Tus puntuaciones no se pueden guardar con este nombre, porque tiene comillas dobles (&quot;) o un carácter especial como un tabulador.  Para guardar tus puntuaciones, haz clic en No y escribe tu nombre como jugador nuevo.<byte value="xd"/>
<byte value="xd"/>
¿Quieres jugar sin guardar tus puntuaciones?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <location line="+20"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>You must enter your name to play!</source>
        <translation>¡Tienes que escribir tu nombre para jugar!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sorry, your first name is already being used by another player.  Please enter your first and last name.</source>
        <translation>Lo siento, otro jugador ya usa tu nombre.  Por favor, escribe tu nombre y tu apellido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name Error</source>
        <translation>Error de nombre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sorry, your name cannot contain a double quote (&quot;) or a special character such as a tab.  Please type your name again.</source>
        <translation>Lo siento, tu nombre no puede tener comillas dobles (&quot;) ni un carácter especial como un tabulador.  Por favor, escribe tu nombre otra vez.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../../src/session/navigation.cpp" line="+43"/>
        <source>Are You Sure You Want To Quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit?</source>
        <translation>¿Salir?</translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <location filename="../../src/records/player_file.cpp" line="+127"/>
        <source>the player file is a symbolic link</source>
        <translation>el archivo de jugadores es un enlace simbólico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder stands where the player file belongs</source>
        <translation>hay una carpeta donde debería estar el archivo de jugadores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the player file is not a plain file</source>
        <translation>el archivo de jugadores no es un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>you are not allowed to change the player file</source>
        <translation>no tienes permiso para cambiar el archivo de jugadores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or the player file has reached its size limit</source>
        <translation>el disco está lleno o el archivo de jugadores llegó a su tamaño máximo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the player file cannot be created or opened</source>
        <translation>no se puede crear ni abrir el archivo de jugadores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>writing to the player file failed</source>
        <translation>falló la escritura en el archivo de jugadores</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cosmolark cannot write its player file &quot;%1&quot;: %2. Your scores will not be saved. You can go on playing.</source>
        <translation>Cosmolark no puede escribir su archivo de jugadores &quot;%1&quot;: %2. Tus puntuaciones no se guardarán. Puedes seguir jugando.</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Scores cannot be saved: no folder for them was found.</source>
        <translation>No se pueden guardar las puntuaciones: no se encontró una carpeta para ellas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scores cannot be saved in the player file: %1.</source>
        <translation>No se pueden guardar las puntuaciones en el archivo de jugadores: %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the player file cannot hold a name with a quotation mark</source>
        <translation>el archivo de jugadores no puede guardar un nombre con comillas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no folder for your scores was found</source>
        <translation>no se encontró una carpeta para tus puntuaciones</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <location filename="../../src/records/ranks.cpp" line="+21"/>
        <location line="+5"/>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>Learner</source>
        <translation>Aprendiz</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Advanced Learner</source>
        <translation>Aprendiz avanzado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Junior Scientist</source>
        <translation>Científico júnior</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Scientist</source>
        <translation>Científico</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>Master Scientist</source>
        <translation>Científico experto</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Rocket Scientist</source>
        <translation>Científico espacial</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>Einstein</source>
        <translation>Einstein</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Master Learner</source>
        <translation>Aprendiz experto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  0   Novice</source>
        <translation>  0   Novato</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>  80   Learner</source>
        <translation>  80   Aprendiz</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>  90   Master Learner</source>
        <translation>  90   Aprendiz experto</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>  100   Junior Scientist</source>
        <translation>  100   Científico júnior</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>  110   Scientist</source>
        <translation>  110   Científico</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>  115   Master Scientist</source>
        <translation>  115   Científico experto</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>  120    Rocket Scientist</source>
        <translation>  120    Científico espacial</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>  123   Einstein</source>
        <translation>  123   Einstein</translation>
    </message>
    <message>
        <location line="-7"/>
        <source> 0   Novice</source>
        <translation> 0   Novato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  120   Rocket Scientist</source>
        <translation>  120   Científico espacial</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> 20 Learner</source>
        <translation> 20 Aprendiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 40 Master Learner</source>
        <translation> 40 Aprendiz experto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  60 Junior Scientist</source>
        <translation>  60 Científico júnior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  70 Scientist</source>
        <translation>  70 Científico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  80 Master Scientist</source>
        <translation>  80 Científico experto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  90 Rocket Scientist</source>
        <translation>  90 Científico espacial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  98 Einstein</source>
        <translation>  98 Einstein</translation>
    </message>
</context>
<context>
    <name>ShowScoresForm</name>
    <message>
        <location filename="../../src/players/score_summary_layout.cpp" line="+143"/>
        <source>Score Summary</source>
        <translation>Resumen de puntuaciones</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This</source>
        <translation>Este</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Highest</source>
        <translation>Tu mejor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Last 10 Game</source>
        <translation>Tus últimos 10 juegos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>This Game</source>
        <translation>Este juego</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>For Your Last 6 Games</source>
        <translation>En tus últimos 6 juegos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your Highest Scores:</source>
        <translation>Tus mejores puntuaciones:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>To play again at a different level, use the menu at the top.</source>
        <translation>Para jugar en otro nivel, usa el menú de arriba.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play the same level again.</source>
        <translation>Jugar otra vez el mismo nivel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Advance to the next level.</source>
        <translation>Pasar al siguiente nivel.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Congratulations, player_name!!!</source>
        <translation>¡¡¡Felicidades, player_name!!!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You&apos;ve been promoted...</source>
        <translation>Has ascendido...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your old rank was</source>
        <translation>Tu rango anterior era</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your new rank is</source>
        <translation>Tu nuevo rango es</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep up the good work!!!</source>
        <translation>¡¡¡Sigue así!!!</translation>
    </message>
    <message>
        <location filename="../../src/players/score_texts.cpp" line="+17"/>
        <source>       IQ Game           </source>
        <translation>       Juego de CI       </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>         Review Screen</source>
        <translation>         Repaso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> IQ Game</source>
        <translation> Juego de CI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> LEVEL%1</source>
        <translation> NIVEL%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your last %1 Game</source>
        <translation>Tus últimos %1 juegos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For Your Last %1 Games</source>
        <translation>De tus últimos %1 juegos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your Highest Scores:  %1</source>
        <translation>Tus mejores puntuaciones:  %1</translation>
    </message>
    <message>
        <location filename="../../src/players/show_scores_form.cpp" line="+79"/>
        <source>This game was not saved: %1.</source>
        <translation>Este juego no se guardó: %1.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>This Game %1. Rank %2.</source>
        <translation>Este juego %1. Rango %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Rank %2.</source>
        <translation>%1 Rango %2.</translation>
    </message>
    <message>
        <location filename="../../src/records/ranks.cpp" line="+53"/>
        <source>Congratulations, %1!!!!</source>
        <translation>¡¡¡¡Felicidades, %1!!!!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your old rank was %1.</source>
        <translation>Tu rango anterior era %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your new rank is %1.</source>
        <translation>Tu nuevo rango es %1.</translation>
    </message>
</context>
<context>
    <name>SolarIq</name>
    <message>
        <location filename="../../src/iq_test/solar_iq.cpp" line="+41"/>
        <source>Read the clue</source>
        <translation>Leer la pista</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>          IQ Test           </source>
        <translation>          Test de CI        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>There are no clues for these subjects.</source>
        <translation>No hay pistas para estos temas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="+106"/>
        <source>Total Score %1</source>
        <translation>Puntuación total %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Q %1 of 20</source>
        <translation>P %1 de 20</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="-82"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location filename="../../src/iq_test/solar_iq_answer.cpp" line="+79"/>
        <source>!!!   CORRECT   !!!</source>
        <translation>¡¡¡   CORRECTO   !!!</translation>
    </message>
    <message>
        <location filename="../../src/iq_test/solar_iq_controls.cpp" line="+24"/>
        <source> IQ Level</source>
        <translation> Nivel de CI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Q </source>
        <translation>P </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total Score </source>
        <translation>Puntuación total </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
</context>
<context>
    <name>Solarez</name>
    <message>
        <location filename="../../src/solarez/solarez_board.cpp" line="+138"/>
        <source>Now click on correct choice.</source>
        <translation>Ahora haz clic en la respuesta correcta.</translation>
    </message>
    <message>
        <location filename="../../src/solarez/solarez_controls.cpp" line="+52"/>
        <source>Essay</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../../src/solarez/solarez_stages.cpp" line="+18"/>
        <source>%1          Review Screen</source>
        <translation>%1          Repaso</translation>
    </message>
</context>
<context>
    <name>SolarezStudy</name>
    <message>
        <location filename="../../src/study/solarez_study_controls.cpp" line="+52"/>
        <source>Level S</source>
        <translation>Nivel E</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Essay </source>
        <translation>Texto </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note - Clues in the game appear in </source>
        <translation>Nota - Las pistas del juego aparecen en </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bold.</source>
        <translation>negrita.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Play First Game Level</source>
        <translation>Jugar el primer nivel</translation>
    </message>
    <message>
        <location filename="../../src/study/solarez_study_page.cpp" line="+77"/>
        <source>Show Next Essay</source>
        <translation>Siguiente texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go Through Review Again</source>
        <translation>Repasar otra vez</translation>
    </message>
    <message>
        <location filename="../../src/study/study_pages.cpp" line="+58"/>
        <source>Essay %1 of %2</source>
        <translation>Texto %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>           Level S Study           </source>
        <translation>           Nivel E Estudio         </translation>
    </message>
</context>
<context>
    <name>Solartz</name>
    <message>
        <location filename="../../src/solartz/solartz_board.cpp" line="+169"/>
        <source>Now click on correct choice.</source>
        <translation>Ahora haz clic en la respuesta correcta.</translation>
    </message>
    <message>
        <location filename="../../src/solartz/solartz_controls.cpp" line="+34"/>
        <source>Essay</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time Bonus</source>
        <translation>Bono de tiempo</translation>
    </message>
</context>
<context>
    <name>SpeakerButton</name>
    <message>
        <location filename="../../src/platform/host.h" line="+65"/>
        <source>Reading aloud is not part of this installation of Cosmolark.</source>
        <translation>La lectura en voz alta no forma parte de esta instalación de Cosmolark.</translation>
    </message>
    <message>
        <location filename="../../src/platform/speaker_button.h" line="+20"/>
        <source>Read aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop reading</source>
        <translation>Dejar de leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading is off</source>
        <translation>Lectura desactivada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read aloud</source>
        <translation>No se puede leer en voz alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading aloud is switched off. Switch it on in the Settings menu.</source>
        <translation>La lectura en voz alta está desactivada. Actívala en el menú Configuración.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../../src/session/language_content.cpp" line="+26"/>
        <source>Cosmolark cannot start: the content file &quot;%1&quot; is missing from the game&apos;s folder or cannot be read.</source>
        <translation>Cosmolark no puede empezar: el archivo de contenido &quot;%1&quot; falta en la carpeta del juego o no se puede leer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cosmolark cannot start: the content file &quot;%1&quot; is damaged: %2.</source>
        <translation>Cosmolark no puede empezar: el archivo de contenido &quot;%1&quot; está dañado: %2.</translation>
    </message>
    <message>
        <location filename="../../src/shell/startup_form.cpp" line="+119"/>
        <source>Please install the game again.</source>
        <translation>Vuelve a instalar el juego.</translation>
    </message>
</context>
<context>
    <name>StartupForm</name>
    <message>
        <location line="-56"/>
        <location line="+4"/>
        <source>Brightwell Presents</source>
        <translation>Brightwell presenta</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Press Any Key To Continue</source>
        <translation>Pulsa una tecla para continuar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Please Change Screen Resolution</source>
        <translation>Cambia la resolución de pantalla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cosmolark requires 800 x 600 screen resolution with small fonts to display properly.<byte value="xd"/><byte value="xd"/>To change your screen resolution:<byte value="xd"/>1.  Right click anywhere on your Desktop<byte value="xd"/>2.  Select Properties<byte value="xd"/>3.  Click on Settings<byte value="xd"/>4.  Under screen area select 800 x 600<byte value="xd"/><byte value="xd"/>Click on yes if you&apos;d like to continue the game anyway<byte value="xd"/>Click on no if you&apos;d like to exit the game and adjust your screen settings</source>
        <translation>Cosmolark necesita una resolución de pantalla de 800 x 600 con fuentes pequeñas para verse bien.<byte value="xd"/><byte value="xd"/>Para cambiar la resolución de pantalla:<byte value="xd"/>1.  Haz clic derecho en cualquier lugar del escritorio<byte value="xd"/>2.  Elige Propiedades<byte value="xd"/>3.  Haz clic en Configuración<byte value="xd"/>4.  En Área de pantalla elige 800 x 600<byte value="xd"/><byte value="xd"/>Haz clic en Sí si quieres seguir jugando de todos modos<byte value="xd"/>Haz clic en No si quieres salir del juego y cambiar tu configuración de pantalla</translation>
    </message>
</context>
<context>
    <name>SubjectArea</name>
    <message>
        <location filename="../../src/levels/game_tables.cpp" line="+5"/>
        <source>All Universe (Everything)</source>
        <translation>Todo el universo (todos los temas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Nine Planets</source>
        <translation>Los nueve planetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asteroids, Meteors, Comets, etc.</source>
        <translation>Asteroides, meteoros, cometas, etc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Types of Stars - Red Giants, White Dwarfs, etc.</source>
        <translation>Tipos de estrellas - gigantes rojas, enanas blancas, etc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galaxies, Nebulae, etc.</source>
        <translation>Galaxias, nebulosas, etc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other - Gravity, Space Travel, Eclipses, etc.</source>
        <translation>Otros - gravedad, viajes espaciales, eclipses, etc.</translation>
    </message>
</context>
<context>
    <name>SummaryAids</name>
    <message>
        <location filename="../../src/players/summary_aids.cpp" line="+59"/>
        <source>%1 game</source>
        <translation>%1 juego</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 games</source>
        <translation>%1 juegos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show my progress</source>
        <translation>Ver mi progreso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Review my mistakes</source>
        <translation>Repasar mis errores</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Your progress: every score at this level and subject area</source>
        <translation>Tu progreso: cada puntuación en este nivel y área temática</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 in the order played.</source>
        <translation>%1 en el orden jugado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The dashed line is your average, %1.</source>
        <translation> La línea discontinua es tu media, %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your mistakes: question %1 of %2</source>
        <translation>Tus errores: pregunta %1 de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your mistakes: questions %1 to %2 of %3</source>
        <translation>Tus errores: preguntas %1 a %2 de %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Question %1: %2</source>
        <translation>Pregunta %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your answer: %1</source>
        <translation>Tu respuesta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right answer: %1</source>
        <translation>Respuesta correcta: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeForm</name>
    <message>
        <location filename="../../src/shell/welcome_form.cpp" line="+44"/>
        <source> Welcome to Cosmolark !</source>
        <translation> ¡Bienvenido a Cosmolark!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Cosmolark !!!</source>
        <translation>¡¡¡Bienvenido a Cosmolark!!!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>To Study Astronomy, Click Here</source>
        <translation>Para estudiar astronomía, haz clic aquí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study Level</source>
        <translation>Nivel de estudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To Play the Cosmolark Game Click Here</source>
        <translation>Para jugar a Cosmolark, haz clic aquí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cosmolark Game</source>
        <translation>Juego Cosmolark</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To Take The Cosmolark IQ Test, Click Here</source>
        <translation>Para hacer el test de CI de Cosmolark, haz clic aquí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IQ Test</source>
        <translation>Test de CI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To learn more about Cosmolark please access the help menus at the top of each level.</source>
        <translation>Para saber más sobre Cosmolark, abre los menús de ayuda en la parte de arriba de cada nivel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Have Fun Playing !</source>
        <translation>¡Diviértete jugando!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Welcome to Cosmolark %1!!!</source>
        <translation>¡¡¡Bienvenido a Cosmolark, %1!!!</translation>
    </message>
</context>
</TS>
