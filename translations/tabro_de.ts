<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BitmapFile</name>
    <message>
        <source>its run-length codes reach beyond its %1 x %2 pixels</source>
        <translation>seine Lauflängencodes reichen über seine %1 x %2 Pixel hinaus</translation>
    </message>
    <message>
        <source>its run-length pixel data ends at byte %1 before its end-of-bitmap code</source>
        <translation>seine lauflängencodierten Pixeldaten enden bei Byte %1 vor dem Endcode des Bildes</translation>
    </message>
    <message>
        <source>its run-length pixel data ends at byte %1 inside a move</source>
        <translation>seine lauflängencodierten Pixeldaten enden bei Byte %1 mitten in einem Sprung</translation>
    </message>
    <message>
        <source>its run-length pixel data ends at byte %1 inside a run</source>
        <translation>seine lauflängencodierten Pixeldaten enden bei Byte %1 mitten in einem Lauf</translation>
    </message>
    <message>
        <source>its %1 bytes are too few for a bitmap header</source>
        <translation>seine %1 Byte sind zu wenig für einen Bildkopf</translation>
    </message>
    <message>
        <source>it is cut short: its header gives %1 bytes, the file has %2</source>
        <translation>es ist abgeschnitten: sein Kopf nennt %1 Byte, die Datei hat %2</translation>
    </message>
    <message>
        <source>its header size %1 is none of a Windows bitmap</source>
        <translation>seine Kopfgröße %1 gehört zu keinem Windows-Bitmap</translation>
    </message>
    <message>
        <source>it ends inside its %1-byte header</source>
        <translation>es endet innerhalb seines %1 Byte langen Kopfes</translation>
    </message>
    <message>
        <source>its size %1 x %2 (%3 planes) is no picture</source>
        <translation>seine Größe %1 x %2 (%3 Ebenen) ergibt kein Bild</translation>
    </message>
    <message>
        <source>its %1 bits per pixel are no bitmap depth</source>
        <translation>seine %1 Bit je Pixel sind keine Farbtiefe eines Bitmaps</translation>
    </message>
    <message>
        <source>its compression %1 does not fit its %2 bits per pixel</source>
        <translation>seine Kompression %1 passt nicht zu seinen %2 Bit je Pixel</translation>
    </message>
    <message>
        <source>its colour table of %1 colours is larger than its %2 bits per pixel allow</source>
        <translation>seine Farbtabelle mit %1 Farben ist größer, als seine %2 Bit je Pixel erlauben</translation>
    </message>
    <message>
        <source>its pixel data would start at byte %1, outside the file&apos;s bytes %2 to %3</source>
        <translation>seine Pixeldaten begännen bei Byte %1, außerhalb der Bytes %2 bis %3 der Datei</translation>
    </message>
    <message>
        <source>its %1 x %2 pixels of %3 bits need %4 bytes from byte %5, but the file has %6 bytes</source>
        <translation>seine %1 x %2 Pixel zu %3 Bit brauchen %4 Byte ab Byte %5, die Datei hat aber %6 Byte</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>Bitmap-Bild</translation>
    </message>
</context>
<context>
    <name>CellRecord</name>
    <message>
        <source>font size %1 is out of range %2..%3</source>
        <translation>Schriftgröße %1 liegt außerhalb des Bereichs %2..%3</translation>
    </message>
    <message>
        <source>%1 %2 is out of range (a colour up to %3, or a system colour)</source>
        <translation>%1 %2 liegt außerhalb des Bereichs (eine Farbe bis %3 oder eine Systemfarbe)</translation>
    </message>
    <message>
        <source>the font name &quot;%1&quot; holds only blanks</source>
        <translation>der Schriftname „%1“ besteht nur aus Leerzeichen</translation>
    </message>
    <message>
        <source>alignment %1 is out of range 0..%2</source>
        <translation>Ausrichtung %1 liegt außerhalb des Bereichs 0..%2</translation>
    </message>
    <message>
        <source>row height %1 is out of range 0..%2</source>
        <translation>Zeilenhöhe %1 liegt außerhalb des Bereichs 0..%2</translation>
    </message>
    <message>
        <source>column width %1 is out of range 0..%2</source>
        <translation>Spaltenbreite %1 liegt außerhalb des Bereichs 0..%2</translation>
    </message>
    <message>
        <source>Sheet%1 has %2 x %3 cells; a document sheet needs %4 x %5</source>
        <translation>Tabelle%1 hat %2 x %3 Zellen; eine Tabelle des Dokuments braucht %4 x %5</translation>
    </message>
    <message>
        <source>Sheet%1, cell (%2, %3): %4</source>
        <translation>Tabelle%1, Zelle (%2, %3): %4</translation>
    </message>
</context>
<context>
    <name>ChartFinish</name>
    <message>
        <source>The chart was not finished: %1</source>
        <translation>Das Diagramm wurde nicht fertiggestellt: %1</translation>
    </message>
    <message>
        <source>cell %1 is empty. Every cell of the chart&apos;s data must hold a whole number.</source>
        <translation>Zelle %1 ist leer. Jede Zelle der Daten des Diagramms muss eine ganze Zahl enthalten.</translation>
    </message>
    <message>
        <source>cell %1 holds &quot;%2&quot;, which is not a whole number.</source>
        <translation>Zelle %1 enthält „%2“, und das ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>cell %1 holds &quot;%2&quot;, which is outside -2147483648 to 2147483647.</source>
        <translation>Zelle %1 enthält „%2“, und das liegt außerhalb von -2147483648 bis 2147483647.</translation>
    </message>
    <message>
        <source>a chart holds at most %1 series and %1 categories.</source>
        <translation>ein Diagramm fasst höchstens %1 Reihen und %1 Kategorien.</translation>
    </message>
</context>
<context>
    <name>ChartSection</name>
    <message>
        <source>series name count</source>
        <translation>Anzahl der Reihennamen</translation>
    </message>
    <message>
        <source>category title count</source>
        <translation>Anzahl der Kategorietitel</translation>
    </message>
    <message>
        <source>Chart %1: %2</source>
        <translation>Diagramm %1: %2</translation>
    </message>
    <message>
        <source>the %1 %2 is out of range 0..%3</source>
        <translation>%1 %2 liegt außerhalb des Bereichs 0..%3</translation>
    </message>
    <message>
        <source>data row count</source>
        <translation>Anzahl der Datenzeilen</translation>
    </message>
    <message>
        <source>data column count</source>
        <translation>Anzahl der Datenspalten</translation>
    </message>
    <message>
        <source>series name %1</source>
        <translation>Reihenname %1</translation>
    </message>
    <message>
        <source>category title %1</source>
        <translation>Kategorietitel %1</translation>
    </message>
    <message>
        <source>text of title %1</source>
        <translation>Text von Titel %1</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>Back Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Fore Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Colour %1: red %2, green %3, blue %4</source>
        <translation>Farbe %1: Rot %2, Grün %3, Blau %4</translation>
    </message>
</context>
<context>
    <name>ControlDesign</name>
    <message>
        <source>BackRound</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>ForeColor</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>&amp;Edit Colors</source>
        <translation>Farben &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Edit Colors</source>
        <translation>Farben bearbeiten</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Update Palette</source>
        <translation>Palette übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Graph Type:</source>
        <translation>Diagrammtyp:</translation>
    </message>
    <message>
        <source>Fill Style:</source>
        <translation>Füllmuster:</translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation>Bsp.</translation>
    </message>
    <message>
        <source>&amp;Next--&gt;</source>
        <translation>&amp;Weiter--&gt;</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Title Name of Graph:</source>
        <translation>Diagrammtitel:</translation>
    </message>
    <message>
        <source>X Axis Title:</source>
        <translation>X-Achse:</translation>
    </message>
    <message>
        <source>Y Axis Title:</source>
        <translation>Y-Achse:</translation>
    </message>
    <message>
        <source>Series Name:</source>
        <translation>Reihenname:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Back Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Fill Color:</source>
        <translation>Füllfarbe:</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Draw Width:</source>
        <translation>Linienstärke:</translation>
    </message>
    <message>
        <source>Line Color:</source>
        <translation>Linienfarbe:</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zurück</translation>
    </message>
    <message>
        <source>Next--&gt;</source>
        <translation>Weiter--&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Please wait..........while program file is saving.</source>
        <translation>Bitte warten..........die Datei wird gespeichert.</translation>
    </message>
    <message>
        <source>Please wait..........while program file is saving Sheet%1.</source>
        <translation>Bitte warten..........die Datei wird gespeichert: Tabelle%1.</translation>
    </message>
    <message>
        <source>Please wait......while Data is being Cleared from Sheet%1.</source>
        <translation>Bitte warten......die Daten von Tabelle%1 werden gelöscht.</translation>
    </message>
    <message>
        <source>Grid Files (*.grd)</source>
        <translation>Tabellendateien (*.grd)</translation>
    </message>
    <message>
        <source>Please wait..........while Data is being Transfered to Sheet%1.</source>
        <translation>Bitte warten..........die Daten werden in Tabelle%1 übertragen.</translation>
    </message>
    <message>
        <source>Tabro WorkSheet</source>
        <translation>Tabro WorkSheet</translation>
    </message>
    <message>
        <source>All readable files (*.grd *.xlsx *.ods *.csv)</source>
        <translation>Alle lesbaren Dateien (*.grd *.xlsx *.ods *.csv)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods *.csv)</source>
        <translation>Tabellendokumente (*.xlsx *.ods *.csv)</translation>
    </message>
    <message>
        <source>Only cells A1:Y25 of the first three sheets fit into the workbook; left out: %1.</source>
        <translation>Nur die Zellen A1:Y25 der ersten drei Tabellen passen in die Arbeitsmappe; nicht übernommen: %1.</translation>
    </message>
    <message>
        <source>These chart bitmaps were missing or could not be read; the charts were drawn again from the document and the next Save writes them:
%1</source>
        <translation>Diese Diagrammbilder fehlten oder konnten nicht gelesen werden; die Diagramme wurden aus dem Dokument neu gezeichnet, und das nächste Speichern schreibt sie:
%1</translation>
    </message>
</context>
<context>
    <name>DocumentValue</name>
    <message>
        <source>font name</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>row height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>column width</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>the 16-bit number</source>
        <translation>die 16-Bit-Zahl</translation>
    </message>
    <message>
        <source>the 32-bit number</source>
        <translation>die 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Excel Workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV, the sheet in front (*.csv)</source>
        <translation>CSV, die vordere Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>PDF, the printed pages (*.pdf)</source>
        <translation>PDF, die gedruckten Seiten (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 is not exported: name it .xlsx, .csv or .pdf.</source>
        <translation>%1 wird nicht exportiert: Geben Sie der Datei die Endung .xlsx, .csv oder .pdf.</translation>
    </message>
</context>
<context>
    <name>GridDocument</name>
    <message>
        <source>Sheet%1 has a chart but no chart picture</source>
        <translation>Tabelle%1 hat ein Diagramm, aber kein Diagrammbild</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2</source>
        <translation>%1 kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Line %1: the document goes on past %2 bytes, more than any workbook document has</source>
        <translation>Zeile %1: Das Dokument ist länger als %2 Byte, länger als jede Arbeitsmappe</translation>
    </message>
    <message>
        <source>Line %1: the chart bitmap path &quot;%2&quot; of Sheet%3 names no file</source>
        <translation>Zeile %1: Der Pfad „%2“ des Diagrammbilds von Tabelle%3 nennt keine Datei</translation>
    </message>
    <message>
        <source>Line %1: the chart bitmap %2 of Sheet%3 cannot be read: %4</source>
        <translation>Zeile %1: Das Diagrammbild %2 von Tabelle%3 kann nicht gelesen werden: %4</translation>
    </message>
    <message>
        <source>workbook document</source>
        <translation>Arbeitsmappen-Dokument</translation>
    </message>
</context>
<context>
    <name>LineReader</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the document ends here; a value was expected</source>
        <translation>das Dokument endet hier; ein Wert wurde erwartet</translation>
    </message>
    <message>
        <source>the line has %1 bytes, more than any %2 of up to %3 characters</source>
        <translation>die Zeile hat %1 Byte, mehr als ein Wert (%2) mit bis zu %3 Zeichen haben kann</translation>
    </message>
    <message>
        <source>expected a text between double quotes, found %1</source>
        <translation>erwartet war ein Text in doppelten Anführungszeichen, gefunden wurde %1</translation>
    </message>
    <message>
        <source>unpaired double quote: the text %1 is not closed</source>
        <translation>unpaariges doppeltes Anführungszeichen: der Text %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <source>unpaired double quote in the text %1</source>
        <translation>unpaariges doppeltes Anführungszeichen im Text %1</translation>
    </message>
    <message>
        <source>expected #TRUE# or #FALSE#, found %1</source>
        <translation>erwartet war #TRUE# oder #FALSE#, gefunden wurde %1</translation>
    </message>
    <message>
        <source>expected a whole number, found an empty line</source>
        <translation>erwartet war eine ganze Zahl, gefunden wurde eine leere Zeile</translation>
    </message>
    <message>
        <source>expected a whole number, found %1</source>
        <translation>erwartet war eine ganze Zahl, gefunden wurde %1</translation>
    </message>
    <message>
        <source>%1 %2 is out of range %3..%4</source>
        <translation>%1 %2 liegt außerhalb des Bereichs %3..%4</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>erwartet war eine Zahl, gefunden wurde %1</translation>
    </message>
    <message>
        <source>the document should end before this line, found %1</source>
        <translation>das Dokument sollte vor dieser Zeile enden, gefunden wurde %1</translation>
    </message>
</context>
<context>
    <name>PdfPageOutput</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is ended: no page can follow</source>
        <translation>%1 ist abgeschlossen: es kann keine Seite mehr folgen</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Printing this Document requires the use of Microsoft Excel, Is Microsoft installed on Computer?</source>
        <translation>Zum Drucken dieses Dokuments wird Microsoft Excel benötigt. Ist Microsoft Excel auf dem Computer installiert?</translation>
    </message>
    <message>
        <source>Nothing was printed: %1</source>
        <translation>Es wurde nichts gedruckt: %1</translation>
    </message>
</context>
<context>
    <name>PrintOutputs</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is the document being printed</source>
        <translation>es ist das Dokument, das gedruckt wird</translation>
    </message>
    <message>
        <source>it is the chart bitmap of Sheet%1 of the document</source>
        <translation>es ist das Diagrammbild von Tabelle%1 des Dokuments</translation>
    </message>
    <message>
        <source>it is also the print&apos;s other output</source>
        <translation>es ist auch die andere Ausgabe des Drucks</translation>
    </message>
    <message>
        <source>a name ending in &quot;.grd&quot; is kept for documents</source>
        <translation>ein Name mit der Endung „.grd“ ist Dokumenten vorbehalten</translation>
    </message>
    <message>
        <source>%1 is not written: %2.</source>
        <translation>%1 wird nicht geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <source>chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Please wait.....while Data is being Transfered from Sheet%1 to Print.</source>
        <translation>Bitte warten.....die Daten von Tabelle%1 werden zum Drucken übertragen.</translation>
    </message>
    <message>
        <source>its chart type &quot;%1&quot; is none of 51, 4 and 65</source>
        <translation>sein Diagrammtyp „%1“ ist keiner von 51, 4 und 65</translation>
    </message>
    <message>
        <source>it has %1 series, not 1 to 26</source>
        <translation>es hat %1 Reihen statt 1 bis 26</translation>
    </message>
    <message>
        <source>it has %1 categories, not 1 to 26</source>
        <translation>es hat %1 Kategorien statt 1 bis 26</translation>
    </message>
    <message>
        <source>the font size &quot;%1&quot; of the %2 title is no size of 1 to 409 points</source>
        <translation>die Schriftgröße „%1“ des Titels (%2) ist keine Größe von 1 bis 409 Punkt</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; of the %2 title is no colour number</source>
        <translation>die Farbe „%1“ des Titels (%2) ist keine Farbnummer</translation>
    </message>
    <message>
        <source>Printing could not start: %1.</source>
        <translation>Das Drucken konnte nicht beginnen: %1.</translation>
    </message>
    <message>
        <source>The chart of Sheet%1 cannot be rebuilt: %2. Nothing was printed.</source>
        <translation>Das Diagramm von Tabelle%1 kann nicht neu aufgebaut werden: %2. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Printing stopped at Sheet%1: %2.</source>
        <translation>Das Drucken wurde bei Tabelle%1 abgebrochen: %2.</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>No Printer Is Set Up: Save the Printed Pages as PDF</source>
        <translation>Kein Drucker eingerichtet: Die gedruckten Seiten als PDF speichern</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tabro WorkSheet</source>
        <translation>Tabro WorkSheet</translation>
    </message>
    <message>
        <source>The copied table has %1 rows and %2 columns: from cell %3 it reaches past the sheet, so nothing was pasted.</source>
        <translation>Die kopierte Tabelle hat %1 Zeilen und %2 Spalten: Ab Zelle %3 reicht sie über die Tabelle hinaus, daher wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>RecentDocuments</name>
    <message>
        <source>%1 is no longer there; it is taken off the list of recent documents.</source>
        <translation>%1 ist nicht mehr vorhanden und wird aus der Liste der zuletzt verwendeten Dokumente entfernt.</translation>
    </message>
    <message>
        <source>Tabro WorkSheet</source>
        <translation>Tabro WorkSheet</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a FIFO (a named pipe), not a regular file</source>
        <translation>es ist ein FIFO (eine benannte Pipe), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it has %1 bytes, more than any %2 (at most %3 bytes)</source>
        <translation>es hat %1 Byte, mehr als erlaubt (%2: höchstens %3 Byte)</translation>
    </message>
</context>
<context>
    <name>SheetCsv</name>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetImport</name>
    <message>
        <source>Cannot open %1:
%2</source>
        <translation>%1 kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>It is not an .xlsx, .ods or .csv file.</source>
        <translation>Es ist keine .xlsx-, .ods- oder .csv-Datei.</translation>
    </message>
    <message>
        <source>spreadsheet</source>
        <translation>Tabellendokument</translation>
    </message>
    <message>
        <source>It has a cell beyond the last column.</source>
        <translation>Es hat eine Zelle jenseits der letzten Spalte.</translation>
    </message>
    <message>
        <source>It cannot be read as a spreadsheet (%1).</source>
        <translation>Es kann nicht als Tabellendokument gelesen werden (%1).</translation>
    </message>
    <message>
        <source>It holds no sheet.</source>
        <translation>Es enthält keine Tabelle.</translation>
    </message>
    <message>
        <source>%1 cell of %2</source>
        <translation>%1 Zelle von %2</translation>
    </message>
    <message>
        <source>%1 cells of %2</source>
        <translation>%1 Zellen von %2</translation>
    </message>
    <message>
        <source>The spreadsheet import is not installed (%1).</source>
        <translation>Der Tabellenimport ist nicht installiert (%1).</translation>
    </message>
</context>
<context>
    <name>StagedFiles</name>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>it lies outside the document&apos;s folder</source>
        <translation>sie liegt außerhalb des Ordners des Dokuments</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Der Dateiname bezeichnet einen Ordner</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die vorhandene Datei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1, the record of a save that was stopped before its end, cannot be used: %2</source>
        <translation>%1, das Protokoll eines vorzeitig abgebrochenen Speicherns, kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 cannot replace %2: %3</source>
        <translation>%1 kann %2 nicht ersetzen: %3</translation>
    </message>
    <message>
        <source>it is no commit record of a save</source>
        <translation>es ist kein Abschlussprotokoll eines Speicherns</translation>
    </message>
    <message>
        <source>it names no save</source>
        <translation>es nennt kein Speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the document&apos;s own files</source>
        <translation>„%1“ ist keine der eigenen Dateien des Dokuments</translation>
    </message>
    <message>
        <source>commit record</source>
        <translation>Abschlussprotokoll</translation>
    </message>
</context>
<context>
    <name>StyleGrid</name>
    <message>
        <source>Title of Graph</source>
        <translation>Titel des Diagramms</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>Titel der X-Achse</translation>
    </message>
    <message>
        <source>Y Axis Title</source>
        <translation>Titel der Y-Achse</translation>
    </message>
    <message>
        <source>Background Color of Graph</source>
        <translation>Hintergrundfarbe des Diagramms</translation>
    </message>
    <message>
        <source>Border and GridLines Color</source>
        <translation>Farbe von Rahmen und Gitternetz</translation>
    </message>
    <message>
        <source>Inside Background Color of Graph</source>
        <translation>Innere Hintergrundfarbe des Diagramms</translation>
    </message>
</context>
<context>
    <name>Surface</name>
    <message>
        <source>Cannot read bitmap %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write bitmap %1: %2</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ValueLimits</name>
    <message>
        <source>the %1 has %2 characters, more than %3</source>
        <translation>%1 hat %2 Zeichen, mehr als %3</translation>
    </message>
</context>
<context>
    <name>WizardLists</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Red/Pink</source>
        <translation>Rot/Rosa</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Dark Turquoise</source>
        <translation>Dunkeltürkis</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Helltürkis</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Flat Blue</source>
        <translation>Graublau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Burgunderrot</translation>
    </message>
    <message>
        <source>Light Purple</source>
        <translation>Hellviolett</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message>
        <source>Circle Line Chart</source>
        <translation>Linie + Kreise</translation>
    </message>
    <message>
        <source>Square Line Chart</source>
        <translation>Linie + Quadrate</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Waagerechte Linien</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>Senkrechte Linien</translation>
    </message>
    <message>
        <source>Upward Diagonal</source>
        <translation>Diagonal aufwärts</translation>
    </message>
    <message>
        <source>Downward Diagonal</source>
        <translation>Diagonal abwärts</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Diagonales Gitter</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>%1 cannot be written: the .xlsx export is not installed (%2)</source>
        <translation>%1 kann nicht geschrieben werden: Der .xlsx-Export ist nicht installiert (%2)</translation>
    </message>
</context>
<context>
    <name>frmCGraph</name>
    <message>
        <source>Main Graph Form</source>
        <translation>Diagrammtyp wählen</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Durchsichtig</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>Marker sample</source>
        <translation>Musterbeispiel</translation>
    </message>
</context>
<context>
    <name>frmCMain</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>ForeColor</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>&amp;New........</source>
        <translation>&amp;Neu........</translation>
    </message>
    <message>
        <source>&amp;Open.......</source>
        <translation>Ö&amp;ffnen.......</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As.......</source>
        <translation>Speichern &amp;unter.......</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Row &amp;Height</source>
        <translation>Zeilen&amp;höhe</translation>
    </message>
    <message>
        <source>Column &amp;Width</source>
        <translation>Spalten&amp;breite</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Rows.....</source>
        <translation>&amp;Zeilen.....</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>NewBar</source>
        <translation>Dateileiste</translation>
    </message>
    <message>
        <source>FontBar</source>
        <translation>Schriftleiste</translation>
    </message>
    <message>
        <source>EditBar</source>
        <translation>Eingabeleiste</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the workbook?</source>
        <translation>Möchten Sie die Änderungen an der Arbeitsmappe speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Wieder&amp;herstellen: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Cell reference</source>
        <translation>Zellbezug</translation>
    </message>
    <message>
        <source>Cell contents</source>
        <translation>Zellinhalt</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Linksbündig</translation>
    </message>
    <message>
        <source>Cen&amp;ter</source>
        <translation>Zentr&amp;iert</translation>
    </message>
    <message>
        <source>Align Ri&amp;ght</source>
        <translation>&amp;Rechtsbündig</translation>
    </message>
    <message>
        <source>Curre&amp;ncy</source>
        <translation>&amp;Währung</translation>
    </message>
    <message>
        <source>&amp;Percent</source>
        <translation>&amp;Prozent</translation>
    </message>
    <message>
        <source>Backgroun&amp;d Colour...</source>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>Te&amp;xt Colour...</source>
        <translation>&amp;Textfarbe...</translation>
    </message>
    <message>
        <source>D&amp;ata</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>Sort &amp;Ascending</source>
        <translation>&amp;Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort &amp;Descending</source>
        <translation>Ab&amp;steigend sortieren</translation>
    </message>
    <message>
        <source>&amp;Chart...</source>
        <translation>&amp;Diagramm...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tabro WorkSheet</source>
        <translation>Ü&amp;ber Tabro WorkSheet</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tabro WorkSheet&lt;/b&gt;&lt;br&gt;Version %1&lt;/p&gt;&lt;p&gt;A workbook of three sheets with charts.&lt;/p&gt;&lt;p&gt;This program is free software under the GNU General Public License, version 3 or later. It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tabro WorkSheet&lt;/b&gt;&lt;br&gt;Version %1&lt;/p&gt;&lt;p&gt;Eine Arbeitsmappe aus drei Tabellen mit Diagrammen.&lt;/p&gt;&lt;p&gt;Dieses Programm ist freie Software unter der GNU General Public License, Version 3 oder später. Es wird ohne jede Gewährleistung geliefert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Tabro WorkSheet</source>
        <translation>Über Tabro WorkSheet</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Fore Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
</context>
<context>
    <name>frmChart1</name>
    <message>
        <source>Sheet%1</source>
        <translation>Tabelle%1</translation>
    </message>
    <message>
        <source>Please wait.....while Sheet%1 is being initialized.</source>
        <translation>Bitte warten.....Tabelle%1 wird vorbereitet.</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Zelle %1</translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Series %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Create Graph</source>
        <translation>Diagramm erstellen</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Title sketch</source>
        <translation>Skizze der Titel</translation>
    </message>
    <message>
        <source>Series sketch</source>
        <translation>Skizze der Reihen</translation>
    </message>
    <message>
        <source>Category sketch</source>
        <translation>Skizze der Kategorien</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Edit Column Width</source>
        <translation>Spaltenbreite ändern</translation>
    </message>
    <message>
        <source>Edit Row Height</source>
        <translation>Zeilenhöhe ändern</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>Row Height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Enter a size from 0 to %1.</source>
        <translation>Geben Sie eine Größe von 0 bis %1 ein.</translation>
    </message>
</context>
<context>
    <name>frmGraph</name>
    <message>
        <source>Chart of Sheet%1</source>
        <translation>Diagramm von Tabelle%1</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print Data</source>
        <translation>Daten drucken</translation>
    </message>
    <message>
        <source>Sheet%1</source>
        <translation>Tabelle%1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Sheets to print</source>
        <translation>Zu druckende Tabellen</translation>
    </message>
</context>
</TS>
