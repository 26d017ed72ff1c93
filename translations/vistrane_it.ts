<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AssistCommands</name>
    <message>
        <source>Finishing the game for you: any key or click stops it.</source>
        <translation>Finisco la partita per te: un tasto o un clic la ferma.</translation>
    </message>
    <message>
        <source>Stopped: the table is yours again.</source>
        <translation>Fermato: il tavolo è di nuovo tuo.</translation>
    </message>
    <message>
        <source>Finished for you: this game counts as lost.</source>
        <translation>Finita per te: questa partita conta come persa.</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Quit this game?</source>
        <translation>Abbandonare questa partita?</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>Restart this game?</source>
        <translation>Ricominciare questa partita?</translation>
    </message>
    <message>
        <source>Insert bookmark?</source>
        <translation>Inserire un segnalibro?</translation>
    </message>
    <message>
        <source>Go to bookmark?</source>
        <translation>Tornare al segnalibro?</translation>
    </message>
    <message>
        <source>Exit Vistrane 2000?</source>
        <translation>Uscire da Vistrane 2000?</translation>
    </message>
    <message>
        <source>The game is lost.</source>
        <translation>La partita è persa.</translation>
    </message>
    <message>
        <source>Select a player.</source>
        <translation>Scegli un giocatore.</translation>
    </message>
    <message>
        <source>This file already exists.</source>
        <translation>Questo file esiste già.</translation>
    </message>
    <message>
        <source>Replace existing file?</source>
        <translation>Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Fill in any gaps in the tableau before dealing.</source>
        <translation>Riempi gli spazi vuoti delle colonne prima di distribuire.</translation>
    </message>
    <message>
        <source>There is no room to hold another game: 99 games are held already.</source>
        <translation>Non c&apos;è posto per sospendere un&apos;altra partita: ce ne sono già 99 sospese.</translation>
    </message>
    <message>
        <source>Resume a held game first, or exit and post a loss.</source>
        <translation>Riprendi prima una partita sospesa, oppure esci e conta una sconfitta.</translation>
    </message>
    <message>
        <source>All the numbers for customized games (8000 to 9999) are in use.</source>
        <translation>Tutti i numeri dei giochi personalizzati (da 8000 a 9999) sono già usati.</translation>
    </message>
    <message>
        <source>Delete a customized game before creating a new one.</source>
        <translation>Elimina un gioco personalizzato prima di crearne uno nuovo.</translation>
    </message>
    <message>
        <source>It is impossible to delete the selected player.</source>
        <translation>Non è possibile eliminare il giocatore selezionato.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected player?</source>
        <translation>Vuoi davvero eliminare il giocatore selezionato?</translation>
    </message>
    <message>
        <source>Note: the statistics for this player will also be deleted.</source>
        <translation>Nota: saranno eliminate anche le statistiche di questo giocatore.</translation>
    </message>
    <message>
        <source>Do you want to start the new game</source>
        <translation>Vuoi iniziare il nuovo gioco</translation>
    </message>
    <message>
        <source>now and quit the current game?</source>
        <translation>adesso e abbandonare la partita in corso?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this game?</source>
        <translation>Vuoi davvero eliminare questo gioco?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this customized game</source>
        <translation>Vuoi davvero eliminare questo gioco personalizzato</translation>
    </message>
    <message>
        <source>Such a name is left out of the players.</source>
        <translation>Un nome così viene escluso dai giocatori.</translation>
    </message>
    <message>
        <source>Your settings and records cannot be saved:</source>
        <translation>Le tue impostazioni e i tuoi risultati non possono essere salvati:</translation>
    </message>
    <message>
        <source>You can play, but nothing of this session will be kept.</source>
        <translation>Puoi giocare, ma nulla di questa sessione sarà conservato.</translation>
    </message>
    <message>
        <source>Error creating temp file.</source>
        <translation>Errore nella creazione del file temporaneo.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcolo in corso...</translation>
    </message>
    <message>
        <source>This deal can be won</source>
        <translation>Questa smazzata si può vincere</translation>
    </message>
    <message>
        <source>This deal can be won (if you find the way)</source>
        <translation>Questa smazzata si può vincere (se trovi la strada)</translation>
    </message>
    <message>
        <source>This deal can no longer be won from here</source>
        <translation>Da qui questa smazzata non si può più vincere</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Questa smazzata non si può vincere</translation>
    </message>
    <message>
        <source>Not sure: too many possibilities</source>
        <translation>Incerto: troppe possibilità</translation>
    </message>
    <message>
        <source>No move helps here.</source>
        <translation>Qui nessuna mossa aiuta.</translation>
    </message>
    <message>
        <source>Hints are not available for this game.</source>
        <translation>I suggerimenti non sono disponibili per questo gioco.</translation>
    </message>
    <message>
        <source>No winning line is known from here.</source>
        <translation>Da qui non si conosce una strada per vincere.</translation>
    </message>
    <message>
        <source>Finish it for me?

The program plays the rest of this game for you. Any key or click stops it. The game then counts as lost, not as your win.</source>
        <translation>Finirla per te?

Il programma gioca per te il resto della partita. Un tasto o un clic lo ferma. La partita conta poi come persa, non come tua vittoria.</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Apri un gioco</translation>
    </message>
    <message>
        <source>Select a game</source>
        <translation>Scegli un gioco</translation>
    </message>
    <message>
        <source>To customize a game:
select the game you want to customize,
then choose the &quot;Customize rules&quot; option from the Tools menu (or press Ctrl+R).</source>
        <translation>Per personalizzare un gioco:
scegli il gioco da personalizzare,
poi scegli &quot;Personalizza le regole&quot; dal menu Strumenti (o premi Ctrl+R).</translation>
    </message>
    <message>
        <source>This file already exists.
Replace existing file?</source>
        <translation>Questo file esiste già.
Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Please enter at least 1 character.</source>
        <translation>Scrivi almeno 1 carattere.</translation>
    </message>
    <message>
        <source>This player name already exists.</source>
        <translation>Questo nome di giocatore esiste già.</translation>
    </message>
    <message>
        <source>A player name needs at least 1 character.</source>
        <translation>Un nome di giocatore richiede almeno 1 carattere.</translation>
    </message>
    <message>
        <source>Please enter at least 3 characters.</source>
        <translation>Scrivi almeno 3 caratteri.</translation>
    </message>
    <message>
        <source>A game name cannot hold a line end or another control character.</source>
        <translation>Il nome di un gioco non può contenere un a capo o un altro carattere di controllo.</translation>
    </message>
    <message>
        <source>This game name already exists.</source>
        <translation>Questo nome di gioco esiste già.</translation>
    </message>
    <message>
        <source>Numbers only are required.</source>
        <translation>Sono ammessi solo numeri.</translation>
    </message>
    <message>
        <source>Your video card&apos;s display is 640x480 pixels.</source>
        <translation>Lo schermo della tua scheda video è di 640x480 pixel.</translation>
    </message>
    <message>
        <source>Please set your screen resolution to 800x600 pixels or higher.</source>
        <translation>Imposta la risoluzione dello schermo a 800x600 pixel o più.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lunga</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Mostly skill</source>
        <translation>Soprattutto abilità</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderata</translation>
    </message>
    <message>
        <source>Mostly chance</source>
        <translation>Soprattutto fortuna</translation>
    </message>
    <message>
        <source>Chance only</source>
        <translation>Solo fortuna</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Molto alta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Molto bassa</translation>
    </message>
    <message>
        <source>Customized game</source>
        <translation>Gioco personalizzato</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitate</translation>
    </message>
    <message>
        <source>King only</source>
        <translation>Solo il re</translation>
    </message>
    <message>
        <source>Any card</source>
        <translation>Qualsiasi carta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Cards dealt:</source>
        <translation>Carte distribuite:</translation>
    </message>
    <message>
        <source>Redeals:</source>
        <translation>Ridistribuzioni:</translation>
    </message>
    <message>
        <source>Tableau spaces:</source>
        <translation>Colonne vuote:</translation>
    </message>
    <message>
        <source>Favorite games</source>
        <translation>Giochi preferiti</translation>
    </message>
    <message>
        <source>Folders list</source>
        <translation>Elenco delle cartelle</translation>
    </message>
    <message>
        <source>All games (alphabetically)</source>
        <translation>Tutti i giochi (in ordine alfabetico)</translation>
    </message>
    <message>
        <source>Selected games</source>
        <translation>Giochi scelti</translation>
    </message>
    <message>
        <source>Customized games</source>
        <translation>Giochi personalizzati</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Tipo di gioco</translation>
    </message>
    <message>
        <source>Game Groups</source>
        <translation>Gruppi di giochi</translation>
    </message>
    <message>
        <source>Others Groups</source>
        <translation>Altri gruppi</translation>
    </message>
    <message>
        <source>New games</source>
        <translation>Giochi nuovi</translation>
    </message>
    <message>
        <source>Adding games type</source>
        <translation>Giochi di addizione</translation>
    </message>
    <message>
        <source>Baker&apos;s Dozen type</source>
        <translation>Tipo Baker&apos;s Dozen</translation>
    </message>
    <message>
        <source>Beleaguered Castle type</source>
        <translation>Tipo Beleaguered Castle</translation>
    </message>
    <message>
        <source>Canfield type</source>
        <translation>Tipo Canfield</translation>
    </message>
    <message>
        <source>Fan games type</source>
        <translation>Giochi a ventaglio</translation>
    </message>
    <message>
        <source>Forty Thieves type</source>
        <translation>Tipo Forty Thieves</translation>
    </message>
    <message>
        <source>FreeCell type</source>
        <translation>Tipo FreeCell</translation>
    </message>
    <message>
        <source>Klondike type</source>
        <translation>Tipo Klondike</translation>
    </message>
    <message>
        <source>Memory games type</source>
        <translation>Giochi di memoria</translation>
    </message>
    <message>
        <source>Pairing games type</source>
        <translation>Giochi di coppie</translation>
    </message>
    <message>
        <source>Puzzle games type</source>
        <translation>Giochi rompicapo</translation>
    </message>
    <message>
        <source>Queen of Italy type</source>
        <translation>Tipo Queen of Italy</translation>
    </message>
    <message>
        <source>Row games type</source>
        <translation>Giochi a file</translation>
    </message>
    <message>
        <source>Simple games type</source>
        <translation>Giochi semplici</translation>
    </message>
    <message>
        <source>Spider type</source>
        <translation>Tipo Spider</translation>
    </message>
    <message>
        <source>One-Deck games type</source>
        <translation>Giochi con un mazzo</translation>
    </message>
    <message>
        <source>Two-Deck games type</source>
        <translation>Giochi con due mazzi</translation>
    </message>
    <message>
        <source>by Game Time</source>
        <translation>per durata</translation>
    </message>
    <message>
        <source>by Difficulty Level</source>
        <translation>per livello di difficoltà</translation>
    </message>
    <message>
        <source>by Skill or Chance</source>
        <translation>per abilità o fortuna</translation>
    </message>
    <message>
        <source>by Chance of Winning</source>
        <translation>per probabilità di vittoria</translation>
    </message>
    <message>
        <source>Original games</source>
        <translation>Giochi originali</translation>
    </message>
    <message>
        <source>Games for Children</source>
        <translation>Giochi per bambini</translation>
    </message>
    <message>
        <source>(Double click to customize)</source>
        <translation>(Doppio clic per personalizzare)</translation>
    </message>
    <message>
        <source>(How to customize a game)</source>
        <translation>(Come personalizzare un gioco)</translation>
    </message>
</context>
<context>
    <name>CoreMessageBeginning</name>
    <message>
        <source>Game number: </source>
        <translation>Numero della partita: </translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>File non trovato: </translation>
    </message>
    <message>
        <source>Unable to write to </source>
        <translation>Impossibile scrivere in </translation>
    </message>
    <message>
        <source>Start a new game for player </source>
        <translation>Iniziare una nuova partita per il giocatore </translation>
    </message>
    <message>
        <source>Error in renaming the file: </source>
        <translation>Errore nel rinominare il file: </translation>
    </message>
    <message>
        <source>You are now playing </source>
        <translation>Stai giocando a </translation>
    </message>
    <message>
        <source>You can&apos;t play: </source>
        <translation>Non puoi giocare: </translation>
    </message>
    <message>
        <source>to: </source>
        <translation>in: </translation>
    </message>
    <message>
        <source>Customized background image not found: </source>
        <translation>Immagine di sfondo personalizzata non trovata: </translation>
    </message>
    <message>
        <source>Cannot open file </source>
        <translation>Impossibile aprire il file </translation>
    </message>
    <message>
        <source>Write error on file </source>
        <translation>Errore di scrittura sul file </translation>
    </message>
</context>
<context>
    <name>CustomizeTree</name>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Ricomincia partita</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Automatic deal</source>
        <translation>Distribuzione automatica</translation>
    </message>
    <message>
        <source>Autoplay move</source>
        <translation>Mossa automatica</translation>
    </message>
    <message>
        <source>Card down</source>
        <translation>Carta posata</translation>
    </message>
    <message>
        <source>Card up</source>
        <translation>Carta sollevata</translation>
    </message>
    <message>
        <source>Deal a card from the stock</source>
        <translation>Una carta dal tallone</translation>
    </message>
    <message>
        <source>Pairing cards</source>
        <translation>Carte in coppia</translation>
    </message>
    <message>
        <source>Play a card to a foundation</source>
        <translation>Una carta su una fondazione</translation>
    </message>
    <message>
        <source>Play a card to the tableau</source>
        <translation>Una carta su una colonna</translation>
    </message>
    <message>
        <source>Redeal with animation</source>
        <translation>Ridistribuzione animata</translation>
    </message>
    <message>
        <source>Redeal without animation</source>
        <translation>Ridistribuzione senza animazione</translation>
    </message>
    <message>
        <source>Turn a card face up</source>
        <translation>Una carta girata</translation>
    </message>
    <message>
        <source>Dialog box</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Enter Hi-Scores</source>
        <translation>Ingresso nei punteggi migliori</translation>
    </message>
    <message>
        <source>Game won (applause)</source>
        <translation>Partita vinta (applausi)</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Aquila</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Cavallo</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguino</translation>
    </message>
    <message>
        <source>Tropical fish</source>
        <translation>Pesci tropicali</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drago</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Pupazzo di neve</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <translation>Orsacchiotto</translation>
    </message>
    <message>
        <source>Classics</source>
        <translation>Classici</translation>
    </message>
    <message>
        <source>Classic blue</source>
        <translation>Blu classico</translation>
    </message>
    <message>
        <source>Classic orange</source>
        <translation>Arancio classico</translation>
    </message>
    <message>
        <source>Classic red</source>
        <translation>Rosso classico</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fiore</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Geometric</source>
        <translation>Geometrici</translation>
    </message>
    <message>
        <source>Plaiting 1</source>
        <translation>Intreccio 1</translation>
    </message>
    <message>
        <source>Plaiting 2</source>
        <translation>Intreccio 2</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuvole</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Colline</translation>
    </message>
    <message>
        <source>Lake</source>
        <translation>Lago</translation>
    </message>
    <message>
        <source>Mountains 1</source>
        <translation>Montagne 1</translation>
    </message>
    <message>
        <source>Mountains 2</source>
        <translation>Montagne 2</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Paintings</source>
        <translation>Dipinti</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Barca</translation>
    </message>
    <message>
        <source>Japanese woman</source>
        <translation>Donna giapponese</translation>
    </message>
    <message>
        <source>Magi</source>
        <translation>Magi</translation>
    </message>
    <message>
        <source>(Custom color)</source>
        <translation>(Colore personalizzato)</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Over 256 colors</source>
        <translation>Oltre 256 colori</translation>
    </message>
    <message>
        <source>Colors fantasy</source>
        <translation>Fantasie di colori</translation>
    </message>
    <message>
        <source>Fantasy 1</source>
        <translation>Fantasia 1</translation>
    </message>
    <message>
        <source>Fantasy 2</source>
        <translation>Fantasia 2</translation>
    </message>
    <message>
        <source>Fantasy 3</source>
        <translation>Fantasia 3</translation>
    </message>
    <message>
        <source>Petals</source>
        <translation>Petali</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Fractal</source>
        <translation>Frattali</translation>
    </message>
    <message>
        <source>Fractal 1</source>
        <translation>Frattale 1</translation>
    </message>
    <message>
        <source>Fractal 2</source>
        <translation>Frattale 2</translation>
    </message>
    <message>
        <source>Geometricals</source>
        <translation>Geometrici</translation>
    </message>
    <message>
        <source>Labyrinth</source>
        <translation>Labirinto</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zig zag</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Marmi</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Granito</translation>
    </message>
    <message>
        <source>Marble 1</source>
        <translation>Marmo 1</translation>
    </message>
    <message>
        <source>Marble 2</source>
        <translation>Marmo 2</translation>
    </message>
    <message>
        <source>Marble 3</source>
        <translation>Marmo 3</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metallo</translation>
    </message>
    <message>
        <source>Metal blue</source>
        <translation>Metallo blu</translation>
    </message>
    <message>
        <source>Metal gold</source>
        <translation>Metallo oro</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Foglie</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Prato</translation>
    </message>
    <message>
        <source>River&apos;s stones</source>
        <translation>Sassi di fiume</translation>
    </message>
    <message>
        <source>Starry sky</source>
        <translation>Cielo stellato</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolle</translation>
    </message>
    <message>
        <source>Drops</source>
        <translation>Gocce</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Spheres in the sky</source>
        <translation>Sfere nel cielo</translation>
    </message>
    <message>
        <source>Wax</source>
        <translation>Cera</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasia</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motivi</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>Motivo 1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>Motivo 2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>Motivo 3</translation>
    </message>
    <message>
        <source>Pattern 4</source>
        <translation>Motivo 4</translation>
    </message>
    <message>
        <source>Surfaces</source>
        <translation>Superfici</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Vetro</translation>
    </message>
    <message>
        <source>Surface 1</source>
        <translation>Superficie 1</translation>
    </message>
    <message>
        <source>Surface 2</source>
        <translation>Superficie 2</translation>
    </message>
    <message>
        <source>Surface 3</source>
        <translation>Superficie 3</translation>
    </message>
    <message>
        <source>Surface 4</source>
        <translation>Superficie 4</translation>
    </message>
    <message>
        <source>Surface 5</source>
        <translation>Superficie 5</translation>
    </message>
    <message>
        <source>Surface 6</source>
        <translation>Superficie 6</translation>
    </message>
    <message>
        <source>Surface 7</source>
        <translation>Superficie 7</translation>
    </message>
    <message>
        <source>Surface 8</source>
        <translation>Superficie 8</translation>
    </message>
    <message>
        <source>Tissue</source>
        <translation>Tessuti</translation>
    </message>
    <message>
        <source>Carpet</source>
        <translation>Tappeto</translation>
    </message>
    <message>
        <source>Cloth</source>
        <translation>Stoffa</translation>
    </message>
    <message>
        <source>Jute</source>
        <translation>Iuta</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Lino</translation>
    </message>
    <message>
        <source>Moquette 1</source>
        <translation>Moquette 1</translation>
    </message>
    <message>
        <source>Moquette 2</source>
        <translation>Moquette 2</translation>
    </message>
    <message>
        <source>Moquette 3</source>
        <translation>Moquette 3</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Fold paper</source>
        <translation>Carta piegata</translation>
    </message>
    <message>
        <source>Wall-paper</source>
        <translation>Carta da parati</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>Muri</translation>
    </message>
    <message>
        <source>Brick wall 1</source>
        <translation>Muro di mattoni 1</translation>
    </message>
    <message>
        <source>Brick wall 2</source>
        <translation>Muro di mattoni 2</translation>
    </message>
    <message>
        <source>Stone wall</source>
        <translation>Muro di pietra</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Legno</translation>
    </message>
    <message>
        <source>Carved wood</source>
        <translation>Legno intagliato</translation>
    </message>
    <message>
        <source>Cork</source>
        <translation>Sughero</translation>
    </message>
    <message>
        <source>Dark brown 1</source>
        <translation>Marrone scuro 1</translation>
    </message>
    <message>
        <source>Dark brown 2</source>
        <translation>Marrone scuro 2</translation>
    </message>
    <message>
        <source>Light 1</source>
        <translation>Chiaro 1</translation>
    </message>
    <message>
        <source>Light 2</source>
        <translation>Chiaro 2</translation>
    </message>
    <message>
        <source>Light brown</source>
        <translation>Marrone chiaro</translation>
    </message>
    <message>
        <source>Parquet</source>
        <translation>Parquet</translation>
    </message>
    <message>
        <source>Ply-wood</source>
        <translation>Compensato</translation>
    </message>
    <message>
        <source>Under 256 colors</source>
        <translation>Fino a 256 colori</translation>
    </message>
    <message>
        <source>Cane-brake</source>
        <translation>Canneto</translation>
    </message>
    <message>
        <source>Moquette</source>
        <translation>Moquette</translation>
    </message>
    <message>
        <source>Thousand rows</source>
        <translation>Mille righe</translation>
    </message>
    <message>
        <source>(Random)</source>
        <translation>(A caso)</translation>
    </message>
    <message>
        <source>Festoons</source>
        <translation>Festoni</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cerchi</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Open order</source>
        <translation>Ordine aperto</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>Up to down</source>
        <translation>Dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nessuna)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vistrane Help</source>
        <translation>Guida di Vistrane</translation>
    </message>
</context>
<context>
    <name>HoldOrExit</name>
    <message>
        <source>The current game is unfinished.
Do you want to exit or &quot;hold&quot; this game to play later?</source>
        <translation>La partita in corso non è finita.
Vuoi uscire o &quot;sospendere&quot; la partita per giocarla più tardi?</translation>
    </message>
    <message>
        <source>Note: if you &quot;hold&quot; this game, you can exit without affecting statistics.</source>
        <translation>Nota: se &quot;sospendi&quot; la partita, puoi uscire senza toccare le statistiche.</translation>
    </message>
    <message>
        <source> &amp;Hold and exit</source>
        <translation> &amp;Sospendi ed esci</translation>
    </message>
    <message>
        <source>&amp;Exit and post a loss</source>
        <translation>&amp;Esci e registra una sconfitta</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Open a game</source>
        <translation>&amp;Apri un gioco</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Ricomincia partita</translation>
    </message>
    <message>
        <source>S&amp;elect a game number...</source>
        <translation>Scegli il &amp;numero della partita...</translation>
    </message>
    <message>
        <source>R&amp;andom game</source>
        <translation>Gioco a &amp;caso</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>&amp;Players...</source>
        <translation>&amp;Giocatori...</translation>
    </message>
    <message>
        <source>&amp;Hold and exit...</source>
        <translation>Sos&amp;pendi ed esci...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Insert &amp;bookmark</source>
        <translation>Inserisci &amp;segnalibro</translation>
    </message>
    <message>
        <source>Go &amp;to bookmark</source>
        <translation>&amp;Torna al segnalibro</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Quit game</source>
        <translation>A&amp;bbandona partita</translation>
    </message>
    <message>
        <source>Game &amp;information...</source>
        <translation>&amp;Informazioni sul gioco...</translation>
    </message>
    <message>
        <source>Au&amp;toplay</source>
        <translation>Gioco &amp;automatico</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Dimostrazione</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Finish it for &amp;me</source>
        <translation>&amp;Finiscila per me</translation>
    </message>
    <message>
        <source>&amp;Game statistics...</source>
        <translation>Statistiche del &amp;gioco...</translation>
    </message>
    <message>
        <source>&amp;Players&apos; statistics...</source>
        <translation>Statistiche dei &amp;giocatori...</translation>
    </message>
    <message>
        <source>&amp;All games statistics...</source>
        <translation>Statistiche di &amp;tutti i giochi...</translation>
    </message>
    <message>
        <source>&amp;Log statistics...</source>
        <translation>&amp;Registro delle partite...</translation>
    </message>
    <message>
        <source>&amp;Hi-Scores...</source>
        <translation>&amp;Punteggi migliori...</translation>
    </message>
    <message>
        <source>O&amp;verall score...</source>
        <translation>Punteggio &amp;complessivo...</translation>
    </message>
    <message>
        <source>C&amp;ustomize...</source>
        <translation>&amp;Personalizza...</translation>
    </message>
    <message>
        <source>Customize &amp;rules...</source>
        <translation>Personalizza le &amp;regole...</translation>
    </message>
    <message>
        <source>&amp;Favorite games...</source>
        <translation>Giochi &amp;preferiti...</translation>
    </message>
    <message>
        <source>&amp;Card counter...</source>
        <translation>&amp;Conta carte...</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day...</source>
        <translation>&amp;Suggerimento del giorno...</translation>
    </message>
    <message>
        <source>A&amp;bout [Program]...</source>
        <translation>&amp;Informazioni su [Program]...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>Pre&amp;feriti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>in this pile</source>
        <translation>in questo mazzetto</translation>
    </message>
    <message>
        <source>No winnable deal was found in time: this deal is not proven winnable.</source>
        <translation>Non è stata trovata in tempo una smazzata vincibile: questa non è provata vincibile.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this message box again</source>
        <translation>&amp;Non mostrare più questo messaggio</translation>
    </message>
</context>
<context>
    <name>NumberedText</name>
    <message>
        <source>Save game</source>
        <comment>1601</comment>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Open game</source>
        <comment>1602</comment>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>Add a player</source>
        <comment>1803</comment>
        <translation>Aggiungi un giocatore</translation>
    </message>
    <message>
        <source>Edit a player</source>
        <comment>1804</comment>
        <translation>Modifica un giocatore</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>1905</comment>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>1906</comment>
        <translation>Perse</translation>
    </message>
    <message>
        <source>won</source>
        <comment>1915</comment>
        <translation>vinte</translation>
    </message>
    <message>
        <source>lost</source>
        <comment>1916</comment>
        <translation>perse</translation>
    </message>
    <message>
        <source>won</source>
        <comment>1917</comment>
        <translation>vinta</translation>
    </message>
    <message>
        <source>lost</source>
        <comment>1918</comment>
        <translation>persa</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>1919</comment>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>2001</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>2002</comment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>2003</comment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>2004</comment>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>W/L</source>
        <comment>2005</comment>
        <translation>V/P</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>2007</comment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>2008</comment>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>2009</comment>
        <translation>Vinta</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>2010</comment>
        <translation>Persa</translation>
    </message>
</context>
<context>
    <name>PokerHands</name>
    <message>
        <source>Royal Flush</source>
        <translation>Scala reale massima</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Scala reale</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Coppia</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>The overall score values of %1 are damaged: the scores shown are counted from the best results that could be read. The file is left as it is until the next recorded game repairs it.</source>
        <translation>I valori del punteggio complessivo di %1 sono danneggiati: i punteggi mostrati sono calcolati dai migliori risultati che si sono potuti leggere. Il file resta così finché la prossima partita registrata non lo ripara.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Customize rules [%1]</source>
        <translation>Personalizza le regole [%1]</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are no rules for this game.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Non ci sono regole per questo gioco.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>[All players]</source>
        <translation>[Tutti i giocatori]</translation>
    </message>
    <message>
        <source>[All games]</source>
        <translation>[Tutti i giochi]</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinta</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Persa</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>RulesPage</name>
    <message>
        <source>starting from the Ace</source>
        <translation>a partire dall&apos;Asso</translation>
    </message>
    <message>
        <source>starting from the 2</source>
        <translation>a partire dal 2</translation>
    </message>
    <message>
        <source>starting from the 3</source>
        <translation>a partire dal 3</translation>
    </message>
    <message>
        <source>starting from the 4</source>
        <translation>a partire dal 4</translation>
    </message>
    <message>
        <source>starting from the 5</source>
        <translation>a partire dal 5</translation>
    </message>
    <message>
        <source>starting from the 6</source>
        <translation>a partire dal 6</translation>
    </message>
    <message>
        <source>starting from the 7</source>
        <translation>a partire dal 7</translation>
    </message>
    <message>
        <source>starting from the 8</source>
        <translation>a partire dall&apos;8</translation>
    </message>
    <message>
        <source>starting from the 9</source>
        <translation>a partire dal 9</translation>
    </message>
    <message>
        <source>starting from the 10</source>
        <translation>a partire dal 10</translation>
    </message>
    <message>
        <source>starting from the Jack</source>
        <translation>a partire dal Fante</translation>
    </message>
    <message>
        <source>starting from the Queen</source>
        <translation>a partire dalla Donna</translation>
    </message>
    <message>
        <source>starting from the King</source>
        <translation>a partire dal Re</translation>
    </message>
    <message>
        <source>an Ace only</source>
        <translation>un Asso soltanto</translation>
    </message>
    <message>
        <source>a 2 only</source>
        <translation>un 2 soltanto</translation>
    </message>
    <message>
        <source>a 3 only</source>
        <translation>un 3 soltanto</translation>
    </message>
    <message>
        <source>a 4 only</source>
        <translation>un 4 soltanto</translation>
    </message>
    <message>
        <source>a 5 only</source>
        <translation>un 5 soltanto</translation>
    </message>
    <message>
        <source>a 6 only</source>
        <translation>un 6 soltanto</translation>
    </message>
    <message>
        <source>a 7 only</source>
        <translation>un 7 soltanto</translation>
    </message>
    <message>
        <source>an 8 only</source>
        <translation>un 8 soltanto</translation>
    </message>
    <message>
        <source>a 9 only</source>
        <translation>un 9 soltanto</translation>
    </message>
    <message>
        <source>a 10 only</source>
        <translation>un 10 soltanto</translation>
    </message>
    <message>
        <source>a Jack only</source>
        <translation>un Fante soltanto</translation>
    </message>
    <message>
        <source>a Queen only</source>
        <translation>una Donna soltanto</translation>
    </message>
    <message>
        <source>a King only</source>
        <translation>un Re soltanto</translation>
    </message>
    <message>
        <source>, but nothing on an Ace</source>
        <translation>, ma niente su un Asso</translation>
    </message>
    <message>
        <source>, but nothing on a 2</source>
        <translation>, ma niente su un 2</translation>
    </message>
    <message>
        <source>, but nothing on a 3</source>
        <translation>, ma niente su un 3</translation>
    </message>
    <message>
        <source>, but nothing on a 4</source>
        <translation>, ma niente su un 4</translation>
    </message>
    <message>
        <source>, but nothing on a 5</source>
        <translation>, ma niente su un 5</translation>
    </message>
    <message>
        <source>, but nothing on a 6</source>
        <translation>, ma niente su un 6</translation>
    </message>
    <message>
        <source>, but nothing on a 7</source>
        <translation>, ma niente su un 7</translation>
    </message>
    <message>
        <source>, but nothing on an 8</source>
        <translation>, ma niente su un 8</translation>
    </message>
    <message>
        <source>, but nothing on a 9</source>
        <translation>, ma niente su un 9</translation>
    </message>
    <message>
        <source>, but nothing on a 10</source>
        <translation>, ma niente su un 10</translation>
    </message>
    <message>
        <source>, but nothing on a Jack</source>
        <translation>, ma niente su un Fante</translation>
    </message>
    <message>
        <source>, but nothing on a Queen</source>
        <translation>, ma niente su una Donna</translation>
    </message>
    <message>
        <source>, but nothing on a King</source>
        <translation>, ma niente su un Re</translation>
    </message>
    <message>
        <source>The tableau pile receives %1</source>
        <translation>La colonna riceve %1</translation>
    </message>
    <message>
        <source>Each of the %1 tableau piles receives %2</source>
        <translation>Ognuna delle %1 colonne riceve %2</translation>
    </message>
    <message>
        <source>Tableau pile %1 receives %2</source>
        <translation>La colonna %1 riceve %2</translation>
    </message>
    <message>
        <source>Tableau piles %1 and %2 each receive %3</source>
        <translation>Le colonne %1 e %2 ricevono ciascuna %3</translation>
    </message>
    <message>
        <source>Tableau piles %1 to %2 each receive %3</source>
        <translation>Le colonne da %1 a %2 ricevono ciascuna %3</translation>
    </message>
    <message>
        <source>The reserve receives %1</source>
        <translation>La riserva riceve %1</translation>
    </message>
    <message>
        <source>Each of the %1 reserves receives %2</source>
        <translation>Ognuna delle %1 riserve riceve %2</translation>
    </message>
    <message>
        <source>Reserve %1 receives %2</source>
        <translation>La riserva %1 riceve %2</translation>
    </message>
    <message>
        <source>Reserves %1 and %2 each receive %3</source>
        <translation>Le riserve %1 e %2 ricevono ciascuna %3</translation>
    </message>
    <message>
        <source>Reserves %1 to %2 each receive %3</source>
        <translation>Le riserve da %1 a %2 ricevono ciascuna %3</translation>
    </message>
    <message>
        <source>On the tableau pile, %1</source>
        <translation>Sulla colonna, %1</translation>
    </message>
    <message>
        <source>On all %1 tableau piles, %2</source>
        <translation>Su tutte e %1 le colonne, %2</translation>
    </message>
    <message>
        <source>On tableau pile %1, %2</source>
        <translation>Sulla colonna %1, %2</translation>
    </message>
    <message>
        <source>On tableau piles %1 and %2, %3</source>
        <translation>Sulle colonne %1 e %2, %3</translation>
    </message>
    <message>
        <source>On tableau piles %1 to %2, %3</source>
        <translation>Sulle colonne da %1 a %2, %3</translation>
    </message>
    <message>
        <source>On the foundation, %1</source>
        <translation>Sulla fondazione, %1</translation>
    </message>
    <message>
        <source>On all %1 foundations, %2</source>
        <translation>Su tutte e %1 le fondazioni, %2</translation>
    </message>
    <message>
        <source>On foundation %1, %2</source>
        <translation>Sulla fondazione %1, %2</translation>
    </message>
    <message>
        <source>On foundations %1 and %2, %3</source>
        <translation>Sulle fondazioni %1 e %2, %3</translation>
    </message>
    <message>
        <source>On foundations %1 to %2, %3</source>
        <translation>Sulle fondazioni da %1 a %2, %3</translation>
    </message>
    <message>
        <source>The tableau pile, when empty, can be filled with %1</source>
        <translation>La colonna, quando è vuota, si può riempire con %1</translation>
    </message>
    <message>
        <source>An empty tableau pile can be filled with %2</source>
        <translation>Una colonna vuota si può riempire con %2</translation>
    </message>
    <message>
        <source>Tableau pile %1, when empty, can be filled with %2</source>
        <translation>La colonna %1, quando è vuota, si può riempire con %2</translation>
    </message>
    <message>
        <source>Tableau piles %1 and %2, when empty, can be filled with %3</source>
        <translation>Le colonne %1 e %2, quando sono vuote, si possono riempire con %3</translation>
    </message>
    <message>
        <source>Tableau piles %1 to %2, when empty, can be filled with %3</source>
        <translation>Le colonne da %1 a %2, quando sono vuote, si possono riempire con %3</translation>
    </message>
    <message>
        <source>The tableau pile, once empty, stays empty</source>
        <translation>La colonna, una volta vuota, resta vuota</translation>
    </message>
    <message>
        <source>An empty tableau pile stays empty</source>
        <translation>Una colonna vuota resta vuota</translation>
    </message>
    <message>
        <source>Tableau pile %1 stays empty once emptied</source>
        <translation>La colonna %1, una volta svuotata, resta vuota</translation>
    </message>
    <message>
        <source>Tableau piles %1 and %2 stay empty once emptied</source>
        <translation>Le colonne %1 e %2, una volta svuotate, restano vuote</translation>
    </message>
    <message>
        <source>Tableau piles %1 to %2 stay empty once emptied</source>
        <translation>Le colonne da %1 a %2, una volta svuotate, restano vuote</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>one</source>
        <translation>una</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>undici</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>dodici</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>zero carte</translation>
    </message>
    <message>
        <source>one card</source>
        <translation>una carta</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 carte</translation>
    </message>
    <message>
        <source>down</source>
        <translation>in discesa</translation>
    </message>
    <message>
        <source>up</source>
        <translation>in salita</translation>
    </message>
    <message>
        <source>up or down</source>
        <translation>in salita o in discesa</translation>
    </message>
    <message>
        <source>build %1 in suit</source>
        <translation>si costruisce %1 per seme</translation>
    </message>
    <message>
        <source>build %1 in the same colour</source>
        <translation>si costruisce %1 nello stesso colore</translation>
    </message>
    <message>
        <source>build %1 regardless of suit</source>
        <translation>si costruisce %1 senza badare al seme</translation>
    </message>
    <message>
        <source>build %1 in alternate colours</source>
        <translation>si costruisce %1 a colori alterni</translation>
    </message>
    <message>
        <source>no card can be placed</source>
        <translation>non si può mettere nessuna carta</translation>
    </message>
    <message>
        <source>no card can be placed on another; an empty pile is filled as said below</source>
        <translation>nessuna carta si può mettere su un&apos;altra; una colonna vuota si riempie come detto più sotto</translation>
    </message>
    <message>
        <source>any card can be placed</source>
        <translation>si può mettere qualsiasi carta</translation>
    </message>
    <message>
        <source>build %1 in any other suit</source>
        <translation>si costruisce %1 in un seme diverso</translation>
    </message>
    <message>
        <source>build down in suit</source>
        <translation>si costruisce in discesa per seme</translation>
    </message>
    <message>
        <source>build up in suit</source>
        <translation>si costruisce in salita per seme</translation>
    </message>
    <message>
        <source>build down regardless of suit</source>
        <translation>si costruisce in discesa senza badare al seme</translation>
    </message>
    <message>
        <source>build up by twos regardless of suit, going on from the King to the low cards</source>
        <translation>si costruisce in salita di due in due senza badare al seme, proseguendo dal Re alle carte basse</translation>
    </message>
    <message>
        <source>build up by threes regardless of suit, going on from the King to the low cards</source>
        <translation>si costruisce in salita di tre in tre senza badare al seme, proseguendo dal Re alle carte basse</translation>
    </message>
    <message>
        <source>build up by fours regardless of suit, going on from the King to the low cards</source>
        <translation>si costruisce in salita di quattro in quattro senza badare al seme, proseguendo dal Re alle carte basse</translation>
    </message>
    <message>
        <source>any card can be placed, but never one from another tableau pile</source>
        <translation>si può mettere qualsiasi carta, ma mai una che viene da un&apos;altra colonna</translation>
    </message>
    <message>
        <source>cards are placed by the game&apos;s special rule</source>
        <translation>le carte si mettono secondo la regola speciale del gioco</translation>
    </message>
    <message>
        <source>starting from any card</source>
        <translation>a partire da qualsiasi carta</translation>
    </message>
    <message>
        <source>starting from a card decided by the deal</source>
        <translation>a partire da una carta decisa dalla distribuzione</translation>
    </message>
    <message>
        <source>any card or sequence</source>
        <translation>qualsiasi carta o sequenza</translation>
    </message>
    <message>
        <source>any card</source>
        <translation>qualsiasi carta</translation>
    </message>
    <message>
        <source>a card one rank below the foundations&apos; first card (a King when they start from the Ace)</source>
        <translation>una carta di un valore inferiore alla prima carta delle fondazioni (un Re quando queste partono dall&apos;Asso)</translation>
    </message>
    <message>
        <source>cards as the game&apos;s special rule says</source>
        <translation>carte secondo la regola speciale del gioco</translation>
    </message>
    <message>
        <source>one deck of 52 cards</source>
        <translation>un mazzo da 52 carte</translation>
    </message>
    <message>
        <source>two decks of 52 cards (104 cards)</source>
        <translation>due mazzi da 52 carte (104 carte)</translation>
    </message>
    <message>
        <source>%1 and one joker</source>
        <translation>%1 e un jolly</translation>
    </message>
    <message>
        <source>%1 and %2 jokers</source>
        <translation>%1 e %2 jolly</translation>
    </message>
    <message>
        <source>one chosen card, face up</source>
        <translation>una carta scelta, scoperta</translation>
    </message>
    <message>
        <source>%1, some face up and some face down</source>
        <translation>%1, alcune scoperte e alcune coperte</translation>
    </message>
    <message>
        <source>%1, face up</source>
        <translation>%1, scoperta</translation>
    </message>
    <message>
        <source>%1, all face up</source>
        <translation>%1, tutte scoperte</translation>
    </message>
    <message>
        <source>%1, face down</source>
        <translation>%1, coperta</translation>
    </message>
    <message>
        <source>%1, all face down</source>
        <translation>%1, tutte coperte</translation>
    </message>
    <message>
        <source>%1, the top one face up</source>
        <translation>%1, quella in cima scoperta</translation>
    </message>
    <message>
        <source>%1, the top %2 face up</source>
        <translation>%1, le %2 in cima scoperte</translation>
    </message>
    <message>
        <source>The Aces are taken out and put on the foundations.</source>
        <translation>Gli Assi vengono tolti dal mazzo e messi sulle fondazioni.</translation>
    </message>
    <message>
        <source>The Aces are taken out and put on the foundations; after the deal every card that can follow them there is played.</source>
        <translation>Gli Assi vengono tolti dal mazzo e messi sulle fondazioni; dopo la distribuzione vi si gioca ogni carta che può seguirli.</translation>
    </message>
    <message>
        <source>Some foundations receive their first card at the deal.</source>
        <translation>Alcune fondazioni ricevono la loro prima carta con la distribuzione.</translation>
    </message>
    <message>
        <source>The cards are dealt face up in one line: the first King starts tableau pile 1 and every further King starts the next pile. Cards that can go to the foundations at once are played there.</source>
        <translation>Le carte vengono distribuite scoperte in un&apos;unica fila: il primo Re apre la colonna 1 e ogni Re successivo apre la colonna seguente. Le carte che possono andare subito sulle fondazioni vi vengono giocate.</translation>
    </message>
    <message>
        <source>The cards are dealt face up in one line: the first Queen starts tableau pile 1 and every further Queen starts the next pile. Cards that can go to the foundations at once are played there.</source>
        <translation>Le carte vengono distribuite scoperte in un&apos;unica fila: la prima Donna apre la colonna 1 e ogni Donna successiva apre la colonna seguente. Le carte che possono andare subito sulle fondazioni vi vengono giocate.</translation>
    </message>
    <message>
        <source>There is one free cell, each holding one card at a time</source>
        <translation>C&apos;è una cella libera, che tiene una carta alla volta</translation>
    </message>
    <message>
        <source>There are %1 free cells, each holding one card at a time</source>
        <translation>Ci sono %1 celle libere, ognuna delle quali tiene una carta alla volta</translation>
    </message>
    <message>
        <source>; one of them start with a card</source>
        <translation>; una di esse inizia con una carta</translation>
    </message>
    <message>
        <source>; %1 of them start with a card</source>
        <translation>; %1 di esse iniziano con una carta</translation>
    </message>
    <message>
        <source>The deal</source>
        <translation>La distribuzione</translation>
    </message>
    <message>
        <source>The game is played with %1.</source>
        <translation>Si gioca con %1.</translation>
    </message>
    <message>
        <source>The remaining %1 cards form the stock.</source>
        <translation>Le %1 carte rimanenti formano il tallone.</translation>
    </message>
    <message>
        <source>Foundations</source>
        <translation>Fondazioni</translation>
    </message>
    <message>
        <source>only a complete sequence from King down to Ace is put</source>
        <translation>si mette soltanto una sequenza completa dal Re all&apos;Asso</translation>
    </message>
    <message>
        <source>a top card other than an Ace is discarded when a higher card of its suit, or the Ace of its suit, tops another tableau pile</source>
        <translation>una carta in cima diversa da un Asso viene eliminata quando una carta più alta del suo seme, o l&apos;Asso del suo seme, sta in cima a un&apos;altra colonna</translation>
    </message>
    <message>
        <source>, an Ace following a King</source>
        <translation>, con un Asso dopo un Re</translation>
    </message>
    <message>
        <source>, a King following an Ace</source>
        <translation>, con un Re dopo un Asso</translation>
    </message>
    <message>
        <source>The game is won when the score reaches %1.</source>
        <translation>La partita è vinta quando il punteggio arriva a %1.</translation>
    </message>
    <message>
        <source>The game is won when every card has reached the foundations.</source>
        <translation>La partita è vinta quando tutte le carte sono arrivate sulle fondazioni.</translation>
    </message>
    <message>
        <source>Only one card is moved at a time.</source>
        <translation>Si sposta una sola carta alla volta.</translation>
    </message>
    <message>
        <source>At most %1 cards are moved at a time.</source>
        <translation>Si spostano al massimo %1 carte alla volta.</translation>
    </message>
    <message>
        <source>a sequence built by the pile&apos;s rule</source>
        <translation>una sequenza costruita secondo la regola della colonna</translation>
    </message>
    <message>
        <source>a sequence in one suit</source>
        <translation>una sequenza in un solo seme</translation>
    </message>
    <message>
        <source>any group of face-up cards</source>
        <translation>qualsiasi gruppo di carte scoperte</translation>
    </message>
    <message>
        <source>%1 can be moved as a unit.</source>
        <translation>Si può spostare in blocco %1.</translation>
    </message>
    <message>
        <source>%1 can be moved as a unit when it has at most one card more than there are free cells and empty tableau piles together; into an empty pile, no more cards than there are free cells and empty tableau piles.</source>
        <translation>Si può spostare in blocco %1 quando ha al massimo una carta in più del numero di celle libere e colonne vuote messe insieme; in una colonna vuota, non più carte del numero di celle libere e colonne vuote.</translation>
    </message>
    <message>
        <source>%1 can be moved as a unit when it has at most one card more than there are free cells; while a tableau pile is empty, no more cards than there are free cells and empty tableau piles together.</source>
        <translation>Si può spostare in blocco %1 quando ha al massimo una carta in più del numero di celle libere; mentre una colonna è vuota, non più carte del numero di celle libere e colonne vuote messe insieme.</translation>
    </message>
    <message>
        <source>One card can be moved, or %1 with a King at its base.</source>
        <translation>Si può spostare una carta, oppure %1 con un Re alla base.</translation>
    </message>
    <message>
        <source>One card can be moved, or a whole pile.</source>
        <translation>Si può spostare una carta, oppure un&apos;intera colonna.</translation>
    </message>
    <message>
        <source>%1 can be moved as a unit, as long as it has no more cards than there are empty tableau piles (at least one).</source>
        <translation>Si può spostare in blocco %1, purché non abbia più carte del numero di colonne vuote (almeno una).</translation>
    </message>
    <message>
        <source>, a King on an Ace</source>
        <translation>, un Re su un Asso</translation>
    </message>
    <message>
        <source>, an Ace on a King</source>
        <translation>, un Asso su un Re</translation>
    </message>
    <message>
        <source>, nothing on an Ace</source>
        <translation>, niente su un Asso</translation>
    </message>
    <message>
        <source>, nothing on a King</source>
        <translation>, niente su un Re</translation>
    </message>
    <message>
        <source>, but nothing on a card of the foundations&apos; base rank</source>
        <translation>, ma niente su una carta del valore di partenza delle fondazioni</translation>
    </message>
    <message>
        <source>Building on the tableau</source>
        <translation>Costruire sulle colonne</translation>
    </message>
    <message>
        <source>Empty piles</source>
        <translation>Colonne vuote</translation>
    </message>
    <message>
        <source>While the reserve holds cards, its top card fills an empty tableau pile at once.</source>
        <translation>Finché la riserva ha carte, la sua carta in cima riempie subito una colonna vuota.</translation>
    </message>
    <message>
        <source>Empty tableau piles are filled at once by the game&apos;s own rule.</source>
        <translation>Le colonne vuote vengono riempite subito secondo la regola propria del gioco.</translation>
    </message>
    <message>
        <source>A press on the empty stock gathers the cards by the game&apos;s own rule for a new pass.</source>
        <translation>Un clic sul tallone vuoto raccoglie le carte secondo la regola propria del gioco per un nuovo giro.</translation>
    </message>
    <message>
        <source>A press on the empty stock gathers the cards of the tableau piles, mixes them and deals them out again, %1 to a pile.</source>
        <translation>Un clic sul tallone vuoto raccoglie le carte delle colonne, le mescola e le distribuisce di nuovo, %1 per colonna.</translation>
    </message>
    <message>
        <source>A press on the empty stock gathers the cards of the tableau piles, mixes them and deals them out again.</source>
        <translation>Un clic sul tallone vuoto raccoglie le carte delle colonne, le mescola e le distribuisce di nuovo.</translation>
    </message>
    <message>
        <source>One redeal is allowed (two passes through the stock).</source>
        <translation>È consentita una ridistribuzione (due giri del tallone).</translation>
    </message>
    <message>
        <source>One redeal is allowed (two passes).</source>
        <translation>È consentita una ridistribuzione (due giri).</translation>
    </message>
    <message>
        <source>%1 redeals are allowed (%2 passes through the stock).</source>
        <translation>Sono consentite %1 ridistribuzioni (%2 giri del tallone).</translation>
    </message>
    <message>
        <source>%1 redeals are allowed (%2 passes).</source>
        <translation>Sono consentite %1 ridistribuzioni (%2 giri).</translation>
    </message>
    <message>
        <source>Stock and redeals</source>
        <translation>Tallone e ridistribuzioni</translation>
    </message>
    <message>
        <source>Each press on the stock deals one card to the tableau, and only when no tableau pile is empty.</source>
        <translation>Ogni clic sul tallone distribuisce una carta sulle colonne, e solo quando nessuna colonna è vuota.</translation>
    </message>
    <message>
        <source>Each press on the stock deals one card to the tableau.</source>
        <translation>Ogni clic sul tallone distribuisce una carta sulle colonne.</translation>
    </message>
    <message>
        <source>Each press on the stock deals one card onto each of %1 tableau piles: %1 cards per stock press, and only when no tableau pile is empty.</source>
        <translation>Ogni clic sul tallone distribuisce una carta su ognuna di %1 colonne: %1 carte per clic, e solo quando nessuna colonna è vuota.</translation>
    </message>
    <message>
        <source>Each press on the stock deals one card onto each of %1 tableau piles: %1 cards per stock press.</source>
        <translation>Ogni clic sul tallone distribuisce una carta su ognuna di %1 colonne: %1 carte per clic.</translation>
    </message>
    <message>
        <source>Each press on the stock turns %1 onto the waste; the top card of the waste can be played.</source>
        <translation>Ogni clic sul tallone gira %1 sugli scarti; la carta in cima agli scarti si può giocare.</translation>
    </message>
    <message>
        <source>There is no redeal: the stock is gone through only once.</source>
        <translation>Non c&apos;è ridistribuzione: il tallone si scorre una volta sola.</translation>
    </message>
    <message>
        <source>There is no redeal.</source>
        <translation>Non c&apos;è ridistribuzione.</translation>
    </message>
    <message>
        <source>You may redeal as often as you like.</source>
        <translation>Puoi ridistribuire tutte le volte che vuoi.</translation>
    </message>
    <message>
        <source>A face-up tableau card one rank above or below the top card of the discard pile can be played onto it; a King and an Ace also follow each other.</source>
        <translation>Una carta scoperta delle colonne di un valore sopra o sotto la carta in cima alla pila delle carte eliminate si può giocare su di essa; anche un Re e un Asso si seguono.</translation>
    </message>
    <message>
        <source>A face-up tableau card one rank above or below the top card of the discard pile can be played onto it.</source>
        <translation>Una carta scoperta delle colonne di un valore sopra o sotto la carta in cima alla pila delle carte eliminate si può giocare su di essa.</translation>
    </message>
    <message>
        <source>Each press on the stock turns one card onto the discard pile. The game is won when every card is on the discard pile.</source>
        <translation>Ogni clic sul tallone gira una carta sulla pila delle carte eliminate. La partita è vinta quando tutte le carte sono sulla pila delle carte eliminate.</translation>
    </message>
    <message>
        <source>A label above each foundation names the rank it takes next, counting on by its own step.</source>
        <translation>Un&apos;etichetta sopra ogni fondazione indica il valore che essa accetta dopo, contando con il proprio passo.</translation>
    </message>
    <message>
        <source>A tableau card may go to a foundation only while the waste is empty, or just after every twentieth card built on the tableau; the counter under the waste shows how near the next opening is. Cards from the waste go home at any time.</source>
        <translation>Una carta delle colonne può andare su una fondazione solo mentre gli scarti sono vuoti, o subito dopo ogni ventesima carta costruita sulle colonne; il contatore sotto gli scarti mostra quanto manca alla prossima apertura. Le carte degli scarti vanno sulle fondazioni in qualsiasi momento.</translation>
    </message>
    <message>
        <source>The thirteen piles stand for the ranks, the Kings&apos; pile last. The turned card goes under the pile of its rank, whose top card is turned next. The game is lost when the fourth King turns up while other cards are still out of place.</source>
        <translation>Le tredici pile rappresentano i valori, quella dei Re per ultima. La carta girata va sotto la pila del suo valore, la cui carta in cima si gira dopo. La partita è persa quando il quarto Re si scopre mentre altre carte non sono ancora al loro posto.</translation>
    </message>
    <message>
        <source>This game also has rules of play of its own that go beyond what is said here.</source>
        <translation>Questo gioco ha anche regole proprie che vanno oltre quanto detto qui.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>%1 rules</source>
        <translation>Regole di %1</translation>
    </message>
    <message>
        <source>Drag a card into a gap, or right-click it to send it to the first gap, row by row from the left, that takes it; the card leaves a gap where it stood.</source>
        <translation>Trascina una carta in uno spazio vuoto, oppure fai clic destro su di essa per mandarla al primo spazio, riga per riga da sinistra, che la accetta; la carta lascia uno spazio dove stava.</translation>
    </message>
    <message>
        <source>After the deal the four Aces leave the game, and their places are the first gaps.</source>
        <translation>Dopo la distribuzione i quattro Assi escono dal gioco e i loro posti sono i primi spazi vuoti.</translation>
    </message>
    <message>
        <source>After the deal the four Kings leave the game, and their places are the first gaps.</source>
        <translation>Dopo la distribuzione i quattro Re escono dal gioco e i loro posti sono i primi spazi vuoti.</translation>
    </message>
    <message>
        <source>A gap in the first place of a row takes any two; any other gap takes only the card one rank above the card on its left, in the same suit, so a gap after a King stays empty. The game is won when every row reads two to King in one suit, with its gap at the end.</source>
        <translation>Uno spazio al primo posto di una riga accetta qualsiasi 2; ogni altro spazio accetta solo la carta di un valore sopra quella alla sua sinistra, dello stesso seme, quindi uno spazio dopo un Re resta vuoto. La partita è vinta quando ogni riga va dal 2 al Re in un solo seme, con lo spazio vuoto in fondo.</translation>
    </message>
    <message>
        <source>The rows form one ring: the place before the first of a row is the last of the row above, and the last row runs on into the first. A gap takes the card one rank above the card before it, or one rank below the card after it, in that card&apos;s suit; after a Queen it also takes any Ace. Build each row from an Ace upwards in one suit.</source>
        <translation>Le righe formano un anello: il posto prima del primo di una riga è l&apos;ultimo della riga sopra, e l&apos;ultima riga prosegue nella prima. Uno spazio accetta la carta di un valore sopra quella che lo precede, o di un valore sotto quella che lo segue, nel seme di quella carta; dopo una Donna accetta anche qualsiasi Asso. Costruisci ogni riga in salita da un Asso in un solo seme.</translation>
    </message>
    <message>
        <source>A joker stands for any card on the foundations. It may go onto any foundation that has been started, or start one itself, standing for the card below the one played on it.</source>
        <translation>Un jolly vale per qualsiasi carta sulle fondazioni. Può andare su qualsiasi fondazione già iniziata, oppure iniziarne una da sé, valendo per la carta sotto quella giocata su di esso.</translation>
    </message>
    <message>
        <source>A joker stands for any card on the foundations. It may go onto any foundation that has been started.</source>
        <translation>Un jolly vale per qualsiasi carta sulle fondazioni. Può andare su qualsiasi fondazione già iniziata.</translation>
    </message>
    <message>
        <source>On a foundation it stands for the next card of the suit, and the card after it may follow the joker or the card it stands for. When the real card it stands for is played onto that foundation, the card takes the joker&apos;s place and the joker moves on to the top. The label above the foundation tells what the joker stands for.</source>
        <translation>Su una fondazione vale per la carta successiva del seme, e la carta dopo può seguire il jolly o la carta che esso rappresenta. Quando la vera carta che rappresenta viene giocata su quella fondazione, la carta prende il posto del jolly e il jolly passa in cima. L&apos;etichetta sopra la fondazione dice per quale carta vale il jolly.</translation>
    </message>
    <message>
        <source>A joker on a foundation may be moved to another foundation.</source>
        <translation>Un jolly su una fondazione si può spostare su un&apos;altra fondazione.</translation>
    </message>
    <message>
        <source>When no card can move, click the empty stock: every row keeps its run in suit from a two in its first place, the other cards are gathered, mixed and dealt again, and a gap opens right after each row&apos;s run.</source>
        <translation>Quando nessuna carta può muoversi, fai clic sul tallone vuoto: ogni riga tiene la sua sequenza dello stesso seme che parte da un 2 al primo posto, le altre carte vengono raccolte, mescolate e distribuite di nuovo, e si apre uno spazio subito dopo la sequenza di ogni riga.</translation>
    </message>
    <message>
        <source>Otherwise the cards stay up until your next click, which turns them face down again; that counts as a miss.</source>
        <translation>Altrimenti le carte restano scoperte fino al tuo clic successivo, che le rigira coperte; questo conta come un errore.</translation>
    </message>
    <message>
        <source>Click a face-down card to turn it up, then a second one. When they are the same card of the two decks (the same rank and the same suit), they leave for the discard pile.</source>
        <translation>Fai clic su una carta coperta per scoprirla, poi su una seconda. Se sono la stessa carta dei due mazzi (stesso valore e stesso seme), vanno sulla pila delle carte eliminate.</translation>
    </message>
    <message>
        <source>Click a face-down card to turn it up, then a second one. When they are two cards of the same rank, they leave for the discard pile.</source>
        <translation>Fai clic su una carta coperta per scoprirla, poi su una seconda. Se sono due carte dello stesso valore, vanno sulla pila delle carte eliminate.</translation>
    </message>
    <message>
        <source>Click a face-down card to turn it up. When it is the rank wanted next (an Ace first, then a two, and so on up to the King), it goes onto the reserve. Otherwise it stays up until your next click, which turns it face down again; that counts as a miss.</source>
        <translation>Fai clic su una carta coperta per scoprirla. Se è il valore che serve adesso (prima un Asso, poi un 2, e così via fino al Re), va sulla riserva. Altrimenti resta scoperta fino al tuo clic successivo, che la rigira coperta; questo conta come un errore.</translation>
    </message>
    <message>
        <source>The cards on the foundations show for ten seconds of play; then they turn face down one by one, and their twins from the second deck appear face up in the rows below the ten empty piles. Drag each twin onto the empty pile under the foundation it belongs to; a card laid there may still be moved to another empty pile. As soon as all ten piles hold a card, the foundation cards turn up again and every twin lying under its own card is a match. The game is won when the score then reaches %1.</source>
        <translation>Le carte sulle fondazioni restano visibili per dieci secondi di gioco; poi si girano coperte una per una, e le loro gemelle del secondo mazzo compaiono scoperte nelle righe sotto le dieci pile vuote. Trascina ogni gemella sulla pila vuota sotto la fondazione a cui appartiene; una carta messa lì si può ancora spostare su un&apos;altra pila vuota. Appena tutte e dieci le pile hanno una carta, le carte delle fondazioni si scoprono di nuovo e ogni gemella che sta sotto la propria carta è una coppia giusta. La partita è vinta se il punteggio arriva allora a %1.</translation>
    </message>
    <message>
        <source>The game ends as soon as the score reaches the winning score, and is lost when no card is left to turn short of it. Turned cards cannot be taken back.</source>
        <translation>La partita finisce appena il punteggio raggiunge quello vincente, ed è persa quando non resta nessuna carta da girare prima di arrivarci. Le carte girate non si possono riprendere.</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 5 points for every card on the foundations and every card on the discard pile, the cards the deal puts there included.</source>
        <translation>Il punteggio parte da %1 e guadagna 5 punti per ogni carta sulle fondazioni e per ogni carta sulla pila delle carte eliminate, comprese quelle che vi mette la distribuzione.</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 5 points for every card on the foundations, the cards the deal puts there included.</source>
        <translation>Il punteggio parte da %1 e guadagna 5 punti per ogni carta sulle fondazioni, comprese quelle che vi mette la distribuzione.</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 5 points for every card on the discard pile, the cards the deal puts there included.</source>
        <translation>Il punteggio parte da %1 e guadagna 5 punti per ogni carta sulla pila delle carte eliminate, comprese quelle che vi mette la distribuzione.</translation>
    </message>
    <message>
        <source>The score stays at %1.</source>
        <translation>Il punteggio resta a %1.</translation>
    </message>
    <message>
        <source>The score starts from 0. Each row and each column of the grid that holds five cards scores as a poker hand: Royal Flush 100 points, Straight Flush 75, Four of a Kind 50, Full House 25, Flush 20, Straight 15, Three of a Kind 10, Two Pair 5, One Pair 2. The score is the sum of these hands.</source>
        <translation>Il punteggio parte da 0. Ogni riga e ogni colonna della griglia che contiene cinque carte conta come una mano di poker: Scala reale massima 100 punti, Scala colore 75, Poker 50, Full 25, Colore 20, Scala 15, Tris 10, Doppia coppia 5, Coppia 2. Il punteggio è la somma di queste mani.</translation>
    </message>
    <message>
        <source>The score starts from %1. Every tableau pile with a two at its bottom adds 5 points for the two and 5 for each card above it that continues its suit upwards by one.</source>
        <translation>Il punteggio parte da %1. Ogni colonna con un 2 alla base aggiunge 5 punti per il 2 e 5 per ogni carta sopra di esso che prosegue il suo seme in salita di uno.</translation>
    </message>
    <message>
        <source>The score starts from %1. Counting from tableau pile 1, each pile whose bottom card is the heart or the diamond of the pile&apos;s own number (an Ace on pile 1, a two on pile 2 ...) adds 10 points, up to the first pile that has another card there.</source>
        <translation>Il punteggio parte da %1. Contando dalla colonna 1, ogni colonna la cui carta alla base è il cuori o il quadri del numero della colonna stessa (un Asso sulla colonna 1, un 2 sulla colonna 2 ...) aggiunge 10 punti, fino alla prima colonna che ha lì un&apos;altra carta.</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 10 points for every card on the discard pile.</source>
        <translation>Il punteggio parte da %1 e guadagna 10 punti per ogni carta sulla pila delle carte eliminate.</translation>
    </message>
    <message>
        <source>The score starts from %1. Every card of the rising sequence at the bottom of the reserve is worth 15 points, and each time the cards are turned back face down costs 1 point.</source>
        <translation>Il punteggio parte da %1. Ogni carta della sequenza crescente alla base della riserva vale 15 punti, e ogni volta che le carte vengono rigirate coperte costa 1 punto.</translation>
    </message>
    <message>
        <source>The score starts from %1. Every pair on the discard pile is worth 10 points, and each time the cards are turned back face down costs 2 points.</source>
        <translation>Il punteggio parte da %1. Ogni coppia sulla pila delle carte eliminate vale 10 punti, e ogni volta che le carte vengono rigirate coperte costa 2 punti.</translation>
    </message>
    <message>
        <source>The score starts from %1. Every pair on the discard pile is worth 7 points, and each time the cards are turned back face down costs 1 point.</source>
        <translation>Il punteggio parte da %1. Ogni coppia sulla pila delle carte eliminate vale 7 punti, e ogni volta che le carte vengono rigirate coperte costa 1 punto.</translation>
    </message>
    <message>
        <source>The score starts from %1. Once all ten tableau piles hold a card, each pile whose bottom card is the twin from the other deck of the bottom card of the foundation with its number adds 10 points.</source>
        <translation>Il punteggio parte da %1. Quando tutte e dieci le colonne hanno una carta, ogni colonna la cui carta alla base è la gemella, dall&apos;altro mazzo, della carta alla base della fondazione con il suo numero aggiunge 10 punti.</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 5 points for every face-up card that lies on the pile of its rank (the Aces on pile 1, the twos on pile 2, and so on up to the Kings).</source>
        <translation>Il punteggio parte da %1 e guadagna 5 punti per ogni carta scoperta che sta sulla pila del suo valore (gli Assi sulla pila 1, i 2 sulla pila 2, e così via fino ai Re).</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 20 points for every empty foundation, the first foundation excepted.</source>
        <translation>Il punteggio parte da %1 e guadagna 20 punti per ogni fondazione vuota, esclusa la prima.</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 5 points for every card whose rank is its pile&apos;s bottom rank plus its place in the pile (the bottom card counts; a King is followed by an Ace).</source>
        <translation>Il punteggio parte da %1 e guadagna 5 punti per ogni carta il cui valore è il valore alla base della sua pila più il suo posto nella pila (la carta alla base conta; dopo un Re viene un Asso).</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 225 points for every tableau pile of exactly nine cards that reads 9 down to Ace from its bottom.</source>
        <translation>Il punteggio parte da %1 e guadagna 225 punti per ogni colonna di esattamente nove carte che va dal 9 all&apos;Asso partendo dalla base.</translation>
    </message>
    <message>
        <source>The score is 150 when the top cards of the tableau piles, up to the first empty pile, add up to 91; otherwise it is %1.</source>
        <translation>Il punteggio è 150 quando le carte in cima alle colonne, fino alla prima colonna vuota, sommano 91; altrimenti è %1.</translation>
    </message>
    <message>
        <source>The score starts from -32. In each row a run of one suit rising from an Ace scores 10 points for the two on the Ace and 5 for every further card; a gap ends the run.</source>
        <translation>Il punteggio parte da -32. In ogni riga una sequenza di un solo seme che sale da un Asso vale 10 punti per il 2 sull&apos;Asso e 5 per ogni carta successiva; uno spazio vuoto interrompe la sequenza.</translation>
    </message>
    <message>
        <source>The score starts from %1 and gains 5 points for every card on the discard pile; once every tableau pile is empty it is %2.</source>
        <translation>Il punteggio parte da %1 e guadagna 5 punti per ogni carta sulla pila delle carte eliminate; quando tutte le colonne sono vuote vale %2.</translation>
    </message>
    <message>
        <source>The game is won when the score reaches %1 point.</source>
        <translation>La partita è vinta quando il punteggio arriva a %1 punto.</translation>
    </message>
    <message>
        <source>The game is won when the score reaches %1 points.</source>
        <translation>La partita è vinta quando il punteggio arriva a %1 punti.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Click a card to select it, and click it again to let it go; a selected card is shown inverted. As soon as the selected cards make a group that may leave, they go to the discard pile. A card that could never complete a group is refused with a beep.</source>
        <translation>Fai clic su una carta per selezionarla, e di nuovo per lasciarla; una carta selezionata appare in negativo. Appena le carte selezionate formano un gruppo che può uscire, vanno sulla pila delle carte eliminate. Una carta che non potrebbe mai completare un gruppo viene rifiutata con un segnale acustico.</translation>
    </message>
    <message>
        <source>Two cards from Ace to nine adding up to 10 leave together (an Ace counts one); tens, Jacks, Queens and Kings leave only as four of the same rank.</source>
        <translation>Due carte dall&apos;Asso al 9 che sommano 10 escono insieme (l&apos;Asso vale uno); i 10, i Fanti, le Donne e i Re escono solo a quattro dello stesso valore.</translation>
    </message>
    <message>
        <source>Any number of cards from Ace to nine adding up to %1 leave together (an Ace counts one); tens, Jacks, Queens and Kings leave only as four of the same rank.</source>
        <translation>Un numero qualsiasi di carte dall&apos;Asso al 9 che sommano %1 escono insieme (l&apos;Asso vale uno); i 10, i Fanti, le Donne e i Re escono solo a quattro dello stesso valore.</translation>
    </message>
    <message>
        <source>Two top cards adding up to 14 leave together (Jack 11, Queen 12, King 13).</source>
        <translation>Due carte in cima che sommano 14 escono insieme (Fante 11, Donna 12, Re 13).</translation>
    </message>
    <message>
        <source>Two free cards adding up to 13 leave together (Jack 11, Queen 12), and a King leaves alone. A card of the pyramid is free once both cards of the row below that overlap it have gone; the top cards of the stock and of the waste are free too.</source>
        <translation>Due carte libere che sommano 13 escono insieme (Fante 11, Donna 12), e un Re esce da solo. Una carta della piramide è libera quando entrambe le carte della fila sotto che la coprono se ne sono andate; anche le carte in cima al tallone e agli scarti sono libere.</translation>
    </message>
    <message>
        <source>Two or more cards lying next to each other in the row leave together when they add up to 10, 20 or 30 (Jacks, Queens and Kings count ten).</source>
        <translation>Due o più carte vicine nella fila escono insieme quando sommano 10, 20 o 30 (Fanti, Donne e Re valgono dieci).</translation>
    </message>
    <message>
        <source>One card, or two next to each other, lying between two cards of the same suit or the same rank leave the row.</source>
        <translation>Una carta, o due vicine, che stanno tra due carte dello stesso seme o dello stesso valore escono dalla fila.</translation>
    </message>
    <message>
        <source>One card, or two next to each other, lying between two cards of the same suit or the same rank leave the row; the Queen and the King of hearts never leave.</source>
        <translation>Una carta, o due vicine, che stanno tra due carte dello stesso seme o dello stesso valore escono dalla fila; la Donna e il Re di cuori non escono mai.</translation>
    </message>
    <message>
        <source>Cards lying next to each other in the row leave together when their ranks add up to a multiple of 7 (Jack 11, Queen 12, King 13).</source>
        <translation>Carte vicine nella fila escono insieme quando i loro valori sommano un multiplo di 7 (Fante 11, Donna 12, Re 13).</translation>
    </message>
    <message>
        <source>Cards lying next to each other in the row leave together with one Jack, Queen or King whose rank is their sum (Jack 11, Queen 12, King 13); click the row&apos;s cards first and the court card last.</source>
        <translation>Carte vicine nella fila escono insieme a un Fante, una Donna o un Re il cui valore è la loro somma (Fante 11, Donna 12, Re 13); fai clic prima sulle carte della fila e per ultima sulla figura.</translation>
    </message>
    <message>
        <source>A path of cards leaves the grid: it starts in the first column, each card touches the one before it (corners count) and is of the same rank or one rank away from it (a King and an Ace are one apart), and it leaves as soon as it reaches the last column.</source>
        <translation>Un percorso di carte esce dalla griglia: parte dalla prima colonna, ogni carta tocca quella prima (anche d&apos;angolo) ed è dello stesso valore o di un valore di distanza (un Re e un Asso distano uno), ed esce appena raggiunge l&apos;ultima colonna.</translation>
    </message>
    <message>
        <source>One or two cards adding up to %1 leave together (Ace 1, Jack 11, Queen 12, King 13): a King leaves alone.</source>
        <translation>Una o due carte che sommano %1 escono insieme (Asso 1, Fante 11, Donna 12, Re 13): un Re esce da solo.</translation>
    </message>
    <message>
        <source>Two cards of the same rank that touch each other in the grid, side by side, one above the other or corner to corner, leave together.</source>
        <translation>Due carte dello stesso valore che si toccano nella griglia, una accanto all&apos;altra, una sopra l&apos;altra o d&apos;angolo, escono insieme.</translation>
    </message>
    <message>
        <source>Two uncovered cards of the same rank leave together.</source>
        <translation>Due carte scoperte in cima dello stesso valore escono insieme.</translation>
    </message>
    <message>
        <source>Two cards from Ace to ten adding up to 11 leave together, and so do a Jack, a Queen and a King.</source>
        <translation>Due carte dall&apos;Asso al 10 che sommano 11 escono insieme, e così un Fante, una Donna e un Re.</translation>
    </message>
    <message>
        <source>Two face-up cards from Ace to ten adding up to 11 leave together, and so do a face-up Jack, Queen and King. Click a face-down top card to turn it up.</source>
        <translation>Due carte scoperte dall&apos;Asso al 10 che sommano 11 escono insieme, e così un Fante, una Donna e un Re scoperti. Fai clic su una carta coperta in cima per scoprirla.</translation>
    </message>
    <message>
        <source>An Ace leaves by itself. One Jack, Queen or King leaves together with three cards of different ranks from two to ten that add up to 18.</source>
        <translation>Un Asso esce da solo. Un Fante, una Donna o un Re esce insieme a tre carte di valori diversi dal 2 al 10 che sommano 18.</translation>
    </message>
    <message>
        <source>A nine leaves by itself, and two cards from Ace to eight adding up to 9 leave together; a ten, a Jack, a Queen and a King leave as a set of four.</source>
        <translation>Un 9 esce da solo, e due carte dall&apos;Asso all&apos;8 che sommano 9 escono insieme; un 10, un Fante, una Donna e un Re escono come gruppo di quattro.</translation>
    </message>
    <message>
        <source>Two face-up cards of the same rank leave together. Click a face-down top card to turn it up.</source>
        <translation>Due carte scoperte dello stesso valore escono insieme. Fai clic su una carta coperta in cima per scoprirla.</translation>
    </message>
    <message>
        <source>Two cards of the same suit in one row or one column of the grid leave together; Aces never leave.</source>
        <translation>Due carte dello stesso seme in una stessa riga o colonna della griglia escono insieme; gli Assi non escono mai.</translation>
    </message>
    <message>
        <source>Two face-up cards of the same rank whose piles stand two places apart (counting on from the end of one row to the start of the next) leave together, and every row then closes up to the left.</source>
        <translation>Due carte scoperte dello stesso valore le cui pile distano due posti (contando dalla fine di una riga all&apos;inizio della successiva) escono insieme, e poi ogni riga si ricompatta verso sinistra.</translation>
    </message>
    <message>
        <source>Cards whose ranks add up to %1 leave together.</source>
        <translation>Le carte i cui valori sommano %1 escono insieme.</translation>
    </message>
    <message>
        <source>Click the stock to close the grid up: the cards move forward in reading order so that the spaces come last, and the stock fills them.</source>
        <translation>Fai clic sul tallone per ricompattare la griglia: le carte avanzano in ordine di lettura così che gli spazi vuoti restino in fondo, e il tallone li riempie.</translation>
    </message>
    <message>
        <source>Click the stock to turn its next card onto an empty waste, where it can pair.</source>
        <translation>Fai clic sul tallone per girarne la carta successiva sugli scarti vuoti, dove può fare coppia.</translation>
    </message>
    <message>
        <source>Click the stock to deal one card onto every pile; a selection is let go.</source>
        <translation>Fai clic sul tallone per distribuire una carta su ogni pila; una selezione viene annullata.</translation>
    </message>
    <message>
        <source>Click the stock to deal its next card to the end of the row.</source>
        <translation>Fai clic sul tallone per distribuirne la carta successiva in fondo alla fila.</translation>
    </message>
    <message>
        <source>Click the stock to turn its next card onto the waste; once it is empty the waste becomes the stock again as often as the game allows.</source>
        <translation>Fai clic sul tallone per girarne la carta successiva sugli scarti; quando è vuoto, gli scarti tornano a essere il tallone tante volte quante il gioco consente.</translation>
    </message>
    <message>
        <source>Every space left by the cards that go is filled at once from the stock.</source>
        <translation>Ogni spazio lasciato dalle carte che escono viene riempito subito dal tallone.</translation>
    </message>
    <message>
        <source>The game is won when only the four Aces are left.</source>
        <translation>La partita è vinta quando restano solo i quattro Assi.</translation>
    </message>
    <message>
        <source>The game is won when the tableau is empty.</source>
        <translation>La partita è vinta quando le colonne sono vuote.</translation>
    </message>
    <message>
        <source>The game is won when every court card has left its pile.</source>
        <translation>La partita è vinta quando ogni figura ha lasciato la sua pila.</translation>
    </message>
    <message>
        <source>The game is won when the stock is used up and only two cards are left in the row.</source>
        <translation>La partita è vinta quando il tallone è esaurito e nella fila restano solo due carte.</translation>
    </message>
    <message>
        <source>The game is won when the stock is used up and the Queen and the King of hearts lie side by side.</source>
        <translation>La partita è vinta quando il tallone è esaurito e la Donna e il Re di cuori stanno uno accanto all&apos;altra.</translation>
    </message>
    <message>
        <source>The game is won when every card is on the discard pile.</source>
        <translation>La partita è vinta quando tutte le carte sono sulla pila delle carte eliminate.</translation>
    </message>
    <message>
        <source>Click the stock to turn its next card onto the waste and drag it to any empty place of the five by five grid; a card placed stays where it is. Every row and every column scores as a poker hand as soon as it holds five cards. Straights run from Ace-two-three-four-five to ten-Jack-Queen-King-Ace; in a single suit they may also turn the corner (Jack-Queen-King-Ace-two). The game ends when the grid is full.</source>
        <translation>Fai clic sul tallone per girarne la carta successiva sugli scarti e trascinala in un qualsiasi posto vuoto della griglia cinque per cinque; una carta messa resta dov&apos;è. Ogni riga e ogni colonna conta come una mano di poker appena contiene cinque carte. Le scale vanno da Asso-2-3-4-5 a 10-Fante-Donna-Re-Asso; in un solo seme possono anche girare l&apos;angolo (Fante-Donna-Re-Asso-2). La partita finisce quando la griglia è piena.</translation>
    </message>
</context>
<context>
    <name>SelectionMarks</name>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>TablePopup</name>
    <message>
        <source>Game information...</source>
        <translation>Informazioni sul gioco...</translation>
    </message>
    <message>
        <source>Favorite games...</source>
        <translation>Giochi preferiti...</translation>
    </message>
    <message>
        <source>Change card set</source>
        <translation>Cambia le carte</translation>
    </message>
    <message>
        <source>Change deck</source>
        <translation>Cambia il dorso</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Cambia lo sfondo</translation>
    </message>
    <message>
        <source>Pause	Ctrl+P</source>
        <translation>Pausa	Ctrl+P</translation>
    </message>
    <message>
        <source>Quit game	Ctrl+Q</source>
        <translation>Abbandona partita	Ctrl+Q</translation>
    </message>
    <message>
        <source>Card counter	F8</source>
        <translation>Conta carte	F8</translation>
    </message>
</context>
<context>
    <name>TipPages</name>
    <message>
        <source>To go back to a game you played lately, click the Open a saved game button in the Open a game dialog box.</source>
        <translation>Per tornare a un gioco giocato di recente, fai clic sul pulsante Apri una partita salvata nella finestra Apri un gioco.</translation>
    </message>
    <message>
        <source>Press Ctrl+F2 to start the current deal again from its first card.</source>
        <translation>Premi Ctrl+F2 per ricominciare la smazzata in corso dalla prima carta.</translation>
    </message>
    <message>
        <source>A wrong move? Ctrl+Z takes it back; press it again to take back more moves.</source>
        <translation>Una mossa sbagliata? Ctrl+Z la annulla; premilo ancora per annullare altre mosse.</translation>
    </message>
    <message>
        <source>Ctrl+Z and Ctrl+Y walk backwards and forwards through the moves of the current game.</source>
        <translation>Ctrl+Z e Ctrl+Y percorrono avanti e indietro le mosse della partita in corso.</translation>
    </message>
    <message>
        <source>F4 opens the Statistics dialog box.</source>
        <translation>F4 apre la finestra Statistiche.</translation>
    </message>
    <message>
        <source>F9 opens the Hi-Scores dialog box.</source>
        <translation>F9 apre la finestra Punteggi migliori.</translation>
    </message>
    <message>
        <source>F8 shows or hides the Card counter.</source>
        <translation>F8 mostra o nasconde il Conta carte.</translation>
    </message>
    <message>
        <source>Rest the pointer on a toolbar button to read what the button does.</source>
        <translation>Fermati con il puntatore su un pulsante della barra degli strumenti per leggere che cosa fa.</translation>
    </message>
    <message>
        <source>Ctrl+U opens the Customize dialog box.</source>
        <translation>Ctrl+U apre la finestra Personalizza.</translation>
    </message>
    <message>
        <source>Keep a list of the games you like best: the Favorite games command of the Tools menu adds, changes and removes them.</source>
        <translation>Tieni un elenco dei giochi che ami di più: il comando Giochi preferiti del menu Strumenti li aggiunge, li cambia e li toglie.</translation>
    </message>
    <message>
        <source>Double-click a face-up card and it goes by itself to the first pile that takes it.</source>
        <translation>Fai doppio clic su una carta scoperta e andrà da sola sulla prima pila che la accetta.</translation>
    </message>
    <message>
        <source>With the Autoplay button of the toolbar pressed, cards go to the foundations by themselves whenever they can.</source>
        <translation>Con il pulsante Automatico della barra degli strumenti premuto, le carte vanno da sole sulle fondazioni ogni volta che possono.</translation>
    </message>
    <message>
        <source>Each game can be dealt in more than nine trillion ways. Press F3 to choose a deal by its number.</source>
        <translation>Ogni gioco si può distribuire in più di nove bilioni di modi. Premi F3 per scegliere una smazzata dal suo numero.</translation>
    </message>
    <message>
        <source>The Customize dialog box offers a dozen card backs to choose from.</source>
        <translation>La finestra Personalizza offre una dozzina di dorsi tra cui scegliere.</translation>
    </message>
    <message>
        <source>The Customize dialog box offers a dozen table backgrounds to choose from.</source>
        <translation>La finestra Personalizza offre una dozzina di sfondi del tavolo tra cui scegliere.</translation>
    </message>
    <message>
        <source>The Players dialog box adds, renames and removes players.</source>
        <translation>La finestra Giocatori aggiunge, rinomina e toglie i giocatori.</translation>
    </message>
    <message>
        <source>The sound options of the Customize dialog box switch each sound on or off.</source>
        <translation>Le opzioni dei suoni della finestra Personalizza accendono o spengono ogni suono.</translation>
    </message>
    <message>
        <source>Right-click a game in the Open a game dialog box to put it in your &quot;Favorite games&quot; folder.</source>
        <translation>Fai clic destro su un gioco nella finestra Apri un gioco per metterlo nella cartella &quot;Giochi preferiti&quot;.</translation>
    </message>
    <message>
        <source>Hold the right mouse button on the visible part of a covered card to see the whole card.</source>
        <translation>Tieni premuto il tasto destro del mouse sulla parte visibile di una carta coperta per vederla intera.</translation>
    </message>
    <message>
        <source>Cannot choose? The Random game command of the File menu picks a game for you.</source>
        <translation>Non sai scegliere? Il comando Gioco a caso del menu File sceglie un gioco per te.</translation>
    </message>
    <message>
        <source>Press Shift+Ctrl+F12 to save the current game whenever you like.</source>
        <translation>Premi Maiusc+Ctrl+F12 per salvare la partita in corso quando vuoi.</translation>
    </message>
    <message>
        <source>Press Ctrl+P to pause the current game; the clock waits with you.</source>
        <translation>Premi Ctrl+P per mettere in pausa la partita; l&apos;orologio ti aspetta.</translation>
    </message>
    <message>
        <source>Ctrl+Q gives up the current game.</source>
        <translation>Ctrl+Q abbandona la partita in corso.</translation>
    </message>
    <message>
        <source>The Favorite games command of the Game menu takes you to one of your favorite games in a moment.</source>
        <translation>Il comando Giochi preferiti del menu Partita ti porta in un attimo a uno dei tuoi giochi preferiti.</translation>
    </message>
    <message>
        <source>Ctrl+R, or Customize rules in the Tools menu, changes the rules of the current game to your liking.</source>
        <translation>Ctrl+R, o Personalizza le regole nel menu Strumenti, cambia le regole del gioco in corso a tuo piacere.</translation>
    </message>
    <message>
        <source>On the Rules page of a game, click the words &quot;Similar games&quot; where they appear to list the games laid out and played much like it.</source>
        <translation>Nella pagina Regole di un gioco, fai clic sulle parole &quot;Giochi simili&quot;, dove compaiono, per vedere i giochi disposti e giocati in modo simile.</translation>
    </message>
    <message>
        <source>Hold Ctrl and right-click anywhere on the table for a shortcut menu of the commands you use most.</source>
        <translation>Tieni premuto Ctrl e fai clic destro in un punto qualsiasi del tavolo per un menu rapido dei comandi più usati.</translation>
    </message>
    <message>
        <source>Insert a bookmark before a risky move: Go to bookmark brings you straight back to that position.</source>
        <translation>Inserisci un segnalibro prima di una mossa rischiosa: Torna al segnalibro ti riporta dritto a quella posizione.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerisci</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Icone piccole</translation>
    </message>
    <message>
        <source>Flat button</source>
        <translation>Pulsanti piatti</translation>
    </message>
    <message>
        <source>No flat button</source>
        <translation>Pulsanti in rilievo</translation>
    </message>
    <message>
        <source>Show time</source>
        <translation>Mostra il tempo</translation>
    </message>
    <message>
        <source>Show score</source>
        <translation>Mostra il punteggio</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Nascondi</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>vis::HelpWindow</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Help&lt;/h1&gt;&lt;p&gt;The help pages were not found in %1.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Guida&lt;/h1&gt;&lt;p&gt;Le pagine della guida non sono state trovate in %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>vis::TfrmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nov 5, 1999</source>
        <translation>5 nov 1999</translation>
    </message>
    <message>
        <source>%1 - Version %2 - %3</source>
        <translation>%1 - Versione %2 - %3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>vis::TfrmAboutGame</name>
    <message>
        <source>Game information</source>
        <translation>Informazioni sul gioco</translation>
    </message>
    <message>
        <source>about %1 in %2</source>
        <translation>circa %1 su %2</translation>
    </message>
    <message>
        <source>Chance of winning:</source>
        <translation>Probabilità di vincere:</translation>
    </message>
    <message>
        <source>Totals for active player </source>
        <translation>Totali del giocatore attivo </translation>
    </message>
    <message>
        <source>Total played:</source>
        <translation>Partite giocate:</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Partite vinte:</translation>
    </message>
    <message>
        <source>Game losses:</source>
        <translation>Partite perse:</translation>
    </message>
    <message>
        <source>Hi-Score </source>
        <translation>Punteggio migliore </translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Giocatore:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>vis::TfrmCardCounter</name>
    <message>
        <source>Card counter</source>
        <translation>Conta carte</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Tableau only</source>
        <translation>Solo le &amp;colonne</translation>
    </message>
    <message>
        <source>&amp;Stock only</source>
        <translation>Solo il &amp;tallone</translation>
    </message>
    <message>
        <source>&amp;Inverted</source>
        <translation>&amp;Invertito</translation>
    </message>
</context>
<context>
    <name>vis::TfrmClearValues</name>
    <message>
        <source>&amp;All values (Statistics and Hi-Scores)</source>
        <translation>&amp;Tutti i valori (statistiche e punteggi migliori)</translation>
    </message>
    <message>
        <source>&amp;Statistics values only</source>
        <translation>Solo le &amp;statistiche</translation>
    </message>
    <message>
        <source>&amp;Hi-Scores values only</source>
        <translation>Solo i &amp;punteggi migliori</translation>
    </message>
    <message>
        <source>Clear values</source>
        <translation>Azzera i valori</translation>
    </message>
    <message>
        <source>Clear values </source>
        <translation>Azzera i valori </translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Statistics, the Hi-Scores and the Overall Score for all players and all games?</source>
        <translation>Vuoi davvero azzerare le statistiche, i punteggi migliori e il punteggio complessivo di tutti i giocatori e di tutti i giochi?</translation>
    </message>
    <message>
        <source>Please confirm to delete ALL your values </source>
        <translation>Conferma di voler cancellare TUTTI i tuoi valori </translation>
    </message>
    <message>
        <source>(Statistics, Hi-Scores, Overall Score) </source>
        <translation>(statistiche, punteggi migliori, punteggio complessivo) </translation>
    </message>
    <message>
        <source>for all players and all games.</source>
        <translation>di tutti i giocatori e di tutti i giochi.</translation>
    </message>
    <message>
        <source>Statistics, Hi-Scores and Overall Score have been cleared.</source>
        <translation>Statistiche, punteggi migliori e punteggio complessivo sono stati azzerati.</translation>
    </message>
</context>
<context>
    <name>vis::TfrmCustomHelp</name>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>This game comes from:</source>
        <translation>Questo gioco deriva da:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Customized game.</source>
        <translation>Gioco personalizzato.</translation>
    </message>
    <message>
        <source>Help [%1]</source>
        <translation>Aiuto [%1]</translation>
    </message>
    <message>
        <source>Click this button to view %1 rules</source>
        <translation>Fai clic su questo pulsante per vedere le regole di %1</translation>
    </message>
</context>
<context>
    <name>vis::TfrmCustomize</name>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Add a customized background...</source>
        <translation>Aggiungi uno sfondo personalizzato...</translation>
    </message>
    <message>
        <source>Delete a customized background</source>
        <translation>Elimina uno sfondo personalizzato</translation>
    </message>
    <message>
        <source>Node not found</source>
        <translation>Voce non trovata</translation>
    </message>
    <message>
        <source>(Double click to customize)</source>
        <translation>(Doppio clic per personalizzare)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Immagini bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this background?</source>
        <translation>Vuoi davvero eliminare questo sfondo?</translation>
    </message>
    <message>
        <source>  &amp;Pointers...</source>
        <translation>  &amp;Puntatori...</translation>
    </message>
    <message>
        <source>Clear &amp;values...</source>
        <translation>Azzera i &amp;valori...</translation>
    </message>
    <message>
        <source>&amp;Large buttons</source>
        <translation>Pulsanti &amp;grandi</translation>
    </message>
    <message>
        <source>&amp;Flat buttons</source>
        <translation>Pulsanti &amp;piatti</translation>
    </message>
    <message>
        <source>Buttons </source>
        <translation>Pulsanti </translation>
    </message>
    <message>
        <source>Toolbar </source>
        <translation>Barra degli strumenti </translation>
    </message>
    <message>
        <source>Show tim&amp;e</source>
        <translation>Mostra il t&amp;empo</translation>
    </message>
    <message>
        <source>S&amp;how score</source>
        <translation>Mostra il p&amp;unteggio</translation>
    </message>
    <message>
        <source>Time / Scores options</source>
        <translation>Opzioni di tempo e punteggio</translation>
    </message>
    <message>
        <source>Sho&amp;w ToolTips</source>
        <translation>Mostra i &amp;suggerimenti dei comandi</translation>
    </message>
    <message>
        <source>A&amp;dvanced...</source>
        <translation>A&amp;vanzate...</translation>
    </message>
    <message>
        <source>Vertic&amp;al Scroll bar</source>
        <translation>Barra di scorrimento vertic&amp;ale</translation>
    </message>
    <message>
        <source>P&amp;iles size after the pointer</source>
        <translation>Numero di carte delle p&amp;ile accanto al puntatore</translation>
    </message>
    <message>
        <source>Popup menu in main play a&amp;rea</source>
        <translation>Menu rapido nell&apos;a&amp;rea di gioco</translation>
    </message>
    <message>
        <source>(Ctrl + Right click)</source>
        <translation>(Ctrl + clic destro)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostra </translation>
    </message>
    <message>
        <source>&amp;Move cards to the foundations</source>
        <translation>&amp;Muovi le carte sulle fondazioni</translation>
    </message>
    <message>
        <source>M&amp;ove cards to the tableau piles</source>
        <translation>M&amp;uovi le carte sulle colonne</translation>
    </message>
    <message>
        <source>Right click </source>
        <translation>Clic destro </translation>
    </message>
    <message>
        <source>Move cards to the fou&amp;ndations</source>
        <translation>Muovi le carte sulle fo&amp;ndazioni</translation>
    </message>
    <message>
        <source>Move cards to the tablea&amp;u piles</source>
        <translation>Muovi le carte sulle colonn&amp;e</translation>
    </message>
    <message>
        <source>Double click </source>
        <translation>Doppio clic </translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Generale</translation>
    </message>
    <message>
        <source>Select a card type:</source>
        <translation>Scegli un tipo di carte:</translation>
    </message>
    <message>
        <source>Sample </source>
        <translation>Esempio </translation>
    </message>
    <message>
        <source>&amp;Random cards</source>
        <translation>Carte a &amp;caso</translation>
    </message>
    <message>
        <source>Cards &amp;fit the window</source>
        <translation>Le carte si &amp;adattano alla finestra</translation>
    </message>
    <message>
        <source>  &amp;Cards  </source>
        <translation>  &amp;Carte  </translation>
    </message>
    <message>
        <source>Select a card back:</source>
        <translation>Scegli un dorso:</translation>
    </message>
    <message>
        <source>Random &amp;decks</source>
        <translation>&amp;Dorsi a caso</translation>
    </message>
    <message>
        <source> Dec&amp;ks  </source>
        <translation> Dor&amp;si  </translation>
    </message>
    <message>
        <source>Select a background:</source>
        <translation>Scegli uno sfondo:</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizzati</translation>
    </message>
    <message>
        <source>&amp;Fade background</source>
        <translation>S&amp;fondo sfumato</translation>
    </message>
    <message>
        <source>C&amp;olors...</source>
        <translation>C&amp;olori...</translation>
    </message>
    <message>
        <source>&amp;Random backgrounds</source>
        <translation>Sfondi a &amp;caso</translation>
    </message>
    <message>
        <source>A&amp;dd a background...</source>
        <translation>A&amp;ggiungi uno sfondo...</translation>
    </message>
    <message>
        <source>Add a customized background</source>
        <translation>Aggiungi uno sfondo personalizzato</translation>
    </message>
    <message>
        <source>&amp;Backgrounds</source>
        <translation>S&amp;fondi</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Card speed </source>
        <translation>Velocità delle carte </translation>
    </message>
    <message>
        <source>&amp;Automatic face-up tableau cards</source>
        <translation>Carte delle colonne scoperte &amp;automaticamente</translation>
    </message>
    <message>
        <source>&amp;Redeal animation</source>
        <translation>Animazione della &amp;ridistribuzione</translation>
    </message>
    <message>
        <source>D&amp;eal animation</source>
        <translation>Animazione della &amp;distribuzione</translation>
    </message>
    <message>
        <source>Animations </source>
        <translation>Animazioni </translation>
    </message>
    <message>
        <source>S&amp;hadowed</source>
        <translation>&amp;Ombreggiate</translation>
    </message>
    <message>
        <source>&amp;Irregular piles</source>
        <translation>Pile &amp;irregolari</translation>
    </message>
    <message>
        <source>A&amp;nimated</source>
        <translation>A&amp;nimate</translation>
    </message>
    <message>
        <source>Card effects preview </source>
        <translation>Anteprima degli effetti </translation>
    </message>
    <message>
        <source>Card effects </source>
        <translation>Effetti delle carte </translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>Ante&amp;prima</translation>
    </message>
    <message>
        <source>Winning animations </source>
        <translation>Animazioni della vittoria </translation>
    </message>
    <message>
        <source>Anima&amp;tions</source>
        <translation>Anima&amp;zioni</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventi:</translation>
    </message>
    <message>
        <source>E&amp;nable this sound</source>
        <translation>A&amp;ttiva questo suono</translation>
    </message>
    <message>
        <source>D&amp;isable this sound</source>
        <translation>D&amp;isattiva questo suono</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Ascolta il suono</translation>
    </message>
    <message>
        <source>Stop sound</source>
        <translation>Ferma il suono</translation>
    </message>
    <message>
        <source>&amp;Disable all sounds</source>
        <translation>&amp;Disattiva tutti i suoni</translation>
    </message>
    <message>
        <source> &amp;Sounds </source>
        <translation> S&amp;uoni </translation>
    </message>
    <message>
        <source>Appl&amp;y</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>vis::TfrmCustomizeRules</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Cards dealt by clicking on the stock:</source>
        <translation>&amp;Carte distribuite a ogni clic sul tallone:</translation>
    </message>
    <message>
        <source>&amp;Redeals of the stock: </source>
        <translation>&amp;Ridistribuzioni del tallone: </translation>
    </message>
    <message>
        <source>&amp;Unlimited</source>
        <translation>&amp;Illimitate</translation>
    </message>
    <message>
        <source>Specified nu&amp;mber:</source>
        <translation>&amp;Numero stabilito:</translation>
    </message>
    <message>
        <source>No redeals (&amp;only 1 deal)</source>
        <translation>Nessuna ridistribuzione (&amp;una sola mano)</translation>
    </message>
    <message>
        <source>Spaces in empty tableau piles can be filled with: </source>
        <translation>Le colonne vuote si possono riempire con: </translation>
    </message>
    <message>
        <source>&amp;King only (or pile with a King at the top);</source>
        <translation>solo un &amp;Re (o una pila con un Re in cima);</translation>
    </message>
    <message>
        <source>or 1 rank below the base card</source>
        <translation>o un valore sotto la carta base</translation>
    </message>
    <message>
        <source>&amp;Any card (or legal sequence)</source>
        <translation>&amp;Qualsiasi carta (o sequenza valida)</translation>
    </message>
    <message>
        <source>&amp;None (spaces cannot be filled)</source>
        <translation>&amp;Nessuna (gli spazi non si riempiono)</translation>
    </message>
    <message>
        <source> &amp;Stock </source>
        <translation> &amp;Tallone </translation>
    </message>
    <message>
        <source>&amp;Tableau</source>
        <translation>&amp;Colonne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
</context>
<context>
    <name>vis::TfrmCustomizeRules2</name>
    <message>
        <source>E&amp;nter a name for the new game:</source>
        <translation>Scrivi il &amp;nome del nuovo gioco:</translation>
    </message>
    <message>
        <source>This game will be added to the folder &apos;Customized games&apos;.</source>
        <translation>Il gioco sarà aggiunto alla cartella &apos;Giochi personalizzati&apos;.</translation>
    </message>
    <message>
        <source>It is necessary to create a new game to maintain statistics for %1.</source>
        <translation>Occorre creare un nuovo gioco per tenere le statistiche di %1.</translation>
    </message>
</context>
<context>
    <name>vis::TfrmFavorite</name>
    <message>
        <source>Favorite games</source>
        <translation>Giochi preferiti</translation>
    </message>
    <message>
        <source>&amp;Games list:</source>
        <translation>&amp;Elenco dei giochi:</translation>
    </message>
    <message>
        <source>&amp;Favorite games:</source>
        <translation>Giochi &amp;preferiti:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>vis::TfrmGameWon</name>
    <message>
        <source>   New game...</source>
        <translation>   Nuova partita...</translation>
    </message>
    <message>
        <source>Restart game...</source>
        <translation>Ricomincia partita...</translation>
    </message>
    <message>
        <source>  Statistics...     </source>
        <translation>  Statistiche...     </translation>
    </message>
    <message>
        <source> Open a game...</source>
        <translation> Apri un gioco...</translation>
    </message>
    <message>
        <source>Select game... </source>
        <translation>Scegli la partita... </translation>
    </message>
    <message>
        <source>Game won</source>
        <translation>Partita vinta</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Total [%1]</source>
        <translation>Totale [%1]</translation>
    </message>
</context>
<context>
    <name>vis::TfrmHiScore</name>
    <message>
        <source>Hi-Scores</source>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>W/L</source>
        <translation>V/P</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Game number</source>
        <translation>Numero della partita</translation>
    </message>
    <message>
        <source>Clear values...</source>
        <translation>Azzera i valori...</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Gioco:</translation>
    </message>
    <message>
        <source>The hi-score file is damaged: rank %1 could not be read whole.</source>
        <translation>Il file dei punteggi migliori è danneggiato: la posizione %1 non si è potuta leggere per intero.</translation>
    </message>
    <message>
        <source>Hi-Scores [%1]</source>
        <translation>Punteggi migliori [%1]</translation>
    </message>
</context>
<context>
    <name>vis::TfrmMemoryEnd</name>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Game Won</source>
        <translation>Partita vinta</translation>
    </message>
    <message>
        <source>Game Lost</source>
        <translation>Partita persa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For each match:</source>
        <translation>Per ogni coppia trovata:</translation>
    </message>
    <message>
        <source>For each miss:</source>
        <translation>Per ogni errore:</translation>
    </message>
    <message>
        <source>Score </source>
        <translation>Punteggio </translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Coppie trovate:</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>(Score to win: %1)</source>
        <translation>(Punteggio per vincere: %1)</translation>
    </message>
</context>
<context>
    <name>vis::TfrmOpenGame</name>
    <message>
        <source>Open a game</source>
        <translation>Apri un gioco</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiche...</translation>
    </message>
    <message>
        <source>Favorite games...</source>
        <translation>Giochi preferiti...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select a game in the list on the left to read about it and see its table.

Double click &quot;Favorite games&quot; to choose your favourites.</source>
        <translation>Scegli un gioco nell&apos;elenco a sinistra per leggerne la descrizione e vederne il tavolo.

Fai doppio clic su &quot;Giochi preferiti&quot; per scegliere i tuoi preferiti.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open a sa&amp;ved game...</source>
        <translation>Apri una partita &amp;salvata...</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Giocatore:</translation>
    </message>
    <message>
        <source>%1 (about %2 in %3)</source>
        <translation>%1 (circa %2 su %3)</translation>
    </message>
    <message>
        <source>Decks:</source>
        <translation>Mazzi:</translation>
    </message>
    <message>
        <source>Game time:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Difficulty level:</source>
        <translation>Livello di difficoltà:</translation>
    </message>
    <message>
        <source>Chance of winning:</source>
        <translation>Probabilità di vittoria:</translation>
    </message>
    <message>
        <source>Skill level:</source>
        <translation>Abilità o fortuna:</translation>
    </message>
    <message>
        <source>Redeals:</source>
        <translation>Ridistribuzioni:</translation>
    </message>
    <message>
        <source>Find a game by its name</source>
        <translation>Cerca un gioco per nome</translation>
    </message>
</context>
<context>
    <name>vis::TfrmOperatori</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>&amp;Select a player:</source>
        <translation>&amp;Scegli un giocatore:</translation>
    </message>
    <message>
        <source> &amp;New</source>
        <translation> &amp;Nuovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>vis::TfrmOperatori2</name>
    <message>
        <source>&amp;Player name: </source>
        <translation>&amp;Nome del giocatore: </translation>
    </message>
</context>
<context>
    <name>vis::TfrmOptionsAdvanced</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Puntini</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Croce diagonale</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Verde brillante</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Blu scuro</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rosso scuro</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Giallo scuro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Set the level of the Undo/Redo option:</source>
        <translation>Imposta il livello di Annulla/Ripeti:</translation>
    </message>
    <message>
        <source>Undo/Redo options </source>
        <translation>Opzioni di Annulla/Ripeti </translation>
    </message>
    <message>
        <source>U&amp;nlimited levels</source>
        <translation>Livelli &amp;illimitati</translation>
    </message>
    <message>
        <source>Only one &amp;undo/redo</source>
        <translation>Un solo &amp;annulla/ripeti</translation>
    </message>
    <message>
        <source>Di&amp;sable</source>
        <translation>&amp;Disattiva</translation>
    </message>
    <message>
        <source>&amp;Undo and Redo</source>
        <translation>&amp;Annulla e Ripeti</translation>
    </message>
    <message>
        <source>Select the dialog box you want to display:</source>
        <translation>Scegli le finestre di dialogo da mostrare:</translation>
    </message>
    <message>
        <source>Dialog box list </source>
        <translation>Elenco delle finestre di dialogo </translation>
    </message>
    <message>
        <source>Confirm on e&amp;xit</source>
        <translation>Conferma all&apos;&amp;uscita</translation>
    </message>
    <message>
        <source>C&amp;onfirm quit game</source>
        <translation>C&amp;onferma l&apos;abbandono della partita</translation>
    </message>
    <message>
        <source>Enter &amp;Hi-Scores</source>
        <translation>Inserimento nei &amp;punteggi migliori</translation>
    </message>
    <message>
        <source>Sho&amp;w Tip of the Day at program start</source>
        <translation>&amp;Mostra il suggerimento del giorno all&apos;avvio</translation>
    </message>
    <message>
        <source>&amp;Dialog box</source>
        <translation>&amp;Finestre di dialogo</translation>
    </message>
    <message>
        <source>Foundation completed</source>
        <translation>Base completata</translation>
    </message>
    <message>
        <source>&amp;Mark:</source>
        <translation>&amp;Segno:</translation>
    </message>
    <message>
        <source>&amp;Color: </source>
        <translation>&amp;Colore: </translation>
    </message>
    <message>
        <source>Preview </source>
        <translation>Anteprima </translation>
    </message>
    <message>
        <source>H&amp;ighlights</source>
        <translation>&amp;Evidenziazioni</translation>
    </message>
    <message>
        <source>What would you like to do upon exiting? </source>
        <translation>Che cosa vuoi fare all&apos;uscita? </translation>
    </message>
    <message>
        <source>&amp;Display a message for any unfinished games</source>
        <translation>&amp;Mostra un messaggio per ogni partita non finita</translation>
    </message>
    <message>
        <source>&amp;Never display a message and:</source>
        <translation>&amp;Non mostrare mai un messaggio e:</translation>
    </message>
    <message>
        <source>abandon the game (1 loss)</source>
        <translation>abbandona la partita (1 sconfitta)</translation>
    </message>
    <message>
        <source>finish the game later (no loss)</source>
        <translation>finisci la partita più tardi (nessuna sconfitta)</translation>
    </message>
    <message>
        <source>&amp;Hold and exit</source>
        <translation>&amp;Sospendi ed esci</translation>
    </message>
    <message>
        <source>Can the deal be won? </source>
        <translation>Si può vincere la smazzata? </translation>
    </message>
    <message>
        <source>Show in the status &amp;bar whether the deal can be won</source>
        <translation>Mostra nella &amp;barra di stato se la smazzata si può vincere</translation>
    </message>
    <message>
        <source>Deal &amp;winnable games only</source>
        <translation>Distribuisci solo partite &amp;vincibili</translation>
    </message>
    <message>
        <source>S&amp;olver</source>
        <translation>&amp;Risolutore</translation>
    </message>
    <message>
        <source>&amp;Language of the menus and windows:</source>
        <translation>&amp;Lingua dei menu e delle finestre:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>A new random deal is drawn again until the solver proves it can be won (for the games it decides quickly, within three seconds).</source>
        <translation>Una nuova smazzata casuale viene ripetuta finché il risolutore non dimostra che si può vincere (per i giochi che decide in fretta, entro tre secondi).</translation>
    </message>
</context>
<context>
    <name>vis::TfrmPointers</name>
    <message>
        <source>Arrow small</source>
        <translation>Freccia piccola</translation>
    </message>
    <message>
        <source>Arrow large</source>
        <translation>Freccia grande</translation>
    </message>
    <message>
        <source>Right-hand 1</source>
        <translation>Mano destra 1</translation>
    </message>
    <message>
        <source>Right-hand 2</source>
        <translation>Mano destra 2</translation>
    </message>
    <message>
        <source>Left-hand 1</source>
        <translation>Mano sinistra 1</translation>
    </message>
    <message>
        <source>Left-hand 2</source>
        <translation>Mano sinistra 2</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Puntatori</translation>
    </message>
    <message>
        <source>Select the mouse pointer you prefer:</source>
        <translation>Scegli il puntatore del mouse che preferisci:</translation>
    </message>
</context>
<context>
    <name>vis::TfrmSelectGameNumber</name>
    <message>
        <source>Select a game number</source>
        <translation>Scegli il numero della partita</translation>
    </message>
    <message>
        <source>G&amp;ame:</source>
        <translation>Gio&amp;co:</translation>
    </message>
    <message>
        <source>Ga&amp;me number:</source>
        <translation>&amp;Numero della partita:</translation>
    </message>
    <message>
        <source>Game number</source>
        <translation>Numero della partita</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>W/L</source>
        <translation>V/P</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>&amp;Select a previous lost game:</source>
        <translation>&amp;Scegli una partita persa in precedenza:</translation>
    </message>
    <message>
        <source>Select a &amp;game</source>
        <translation>Scegli una &amp;partita</translation>
    </message>
    <message>
        <source>&amp;Previous games</source>
        <translation>Partite &amp;precedenti</translation>
    </message>
    <message>
        <source>&amp;Lost games</source>
        <translation>Partite &amp;perse</translation>
    </message>
    <message>
        <source>&amp;Log...</source>
        <translation>&amp;Registro...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
</context>
<context>
    <name>vis::TfrmStatisCanc</name>
    <message>
        <source>Clear statistics</source>
        <translation>Azzera le statistiche</translation>
    </message>
    <message>
        <source>Clear Hi-Scores</source>
        <translation>Azzera i punteggi migliori</translation>
    </message>
    <message>
        <source>[All players]</source>
        <translation>[Tutti i giocatori]</translation>
    </message>
    <message>
        <source>[All games]</source>
        <translation>[Tutti i giochi]</translation>
    </message>
    <message>
        <source>For player:</source>
        <translation>Per il giocatore:</translation>
    </message>
    <message>
        <source>For game:</source>
        <translation>Per il gioco:</translation>
    </message>
    <message>
        <source>Select (All players) and (All games) to delete all</source>
        <translation>Scegli (Tutti i giocatori) e (Tutti i giochi) per eliminare tutte le</translation>
    </message>
    <message>
        <source> statistics.</source>
        <translation> statistiche.</translation>
    </message>
    <message>
        <source> Hi-Scores.</source>
        <translation> i punteggi migliori.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the statistics for player: %1</source>
        <translation>Vuoi davvero azzerare le statistiche del giocatore: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Hi-Scores for player: %1</source>
        <translation>Vuoi davvero azzerare i punteggi migliori del giocatore: %1</translation>
    </message>
    <message>
        <source>for game: %1?</source>
        <translation>per il gioco: %1?</translation>
    </message>
    <message>
        <source>Statistics have been cleared.</source>
        <translation>Le statistiche sono state azzerate.</translation>
    </message>
    <message>
        <source>Hi-Scores have been cleared.</source>
        <translation>I punteggi migliori sono stati azzerati.</translation>
    </message>
</context>
<context>
    <name>vis::TfrmStatisGiochi</name>
    <message>
        <source>&amp;Total</source>
        <translation>&amp;Totale</translation>
    </message>
    <message>
        <source>&amp;Current session</source>
        <translation>Sessione &amp;corrente</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>&amp;Serie</translation>
    </message>
    <message>
        <source>All games statistics</source>
        <translation>Statistiche di tutti i giochi</translation>
    </message>
    <message>
        <source>% Won</source>
        <translation>% vinte</translation>
    </message>
    <message>
        <source>Statistics values: </source>
        <translation>Valori delle statistiche: </translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Giocatore:</translation>
    </message>
    <message>
        <source>Some records could not be read whole.</source>
        <translation>Alcuni dati non si sono potuti leggere per intero.</translation>
    </message>
    <message>
        <source>Open error: %1</source>
        <translation>Errore di apertura: %1</translation>
    </message>
</context>
<context>
    <name>vis::TfrmStatisLog</name>
    <message>
        <source>Play the &amp;selected game</source>
        <translation>Gioca la partita &amp;selezionata</translation>
    </message>
    <message>
        <source>Log statistics</source>
        <translation>Registro delle partite</translation>
    </message>
    <message>
        <source>Game number</source>
        <translation>Numero della partita</translation>
    </message>
    <message>
        <source>The game log could not be read: %1</source>
        <translation>Il registro delle partite non si è potuto leggere: %1</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Giocatore:</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Gioco:</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>The log could not be exported to %1: %2</source>
        <translation>Il registro non si è potuto esportare in %1: %2</translation>
    </message>
    <message>
        <source>Export the log</source>
        <translation>Esporta il registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>vis::TfrmStatisOperat</name>
    <message>
        <source>% Games &amp;won</source>
        <translation>% partite &amp;vinte</translation>
    </message>
    <message>
        <source>&amp;Average score</source>
        <translation>Punteggio &amp;medio</translation>
    </message>
    <message>
        <source>Players&apos; statistics</source>
        <translation>Statistiche dei giocatori</translation>
    </message>
    <message>
        <source>Series values </source>
        <translation>Valori delle serie </translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Gioco:</translation>
    </message>
    <message>
        <source>Some records could not be read whole.</source>
        <translation>Alcuni dati non si sono potuti leggere per intero.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>vis::TfrmStatisOverall</name>
    <message>
        <source>Overall score</source>
        <translation>Punteggio complessivo</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Dettagli...</translation>
    </message>
    <message>
        <source>&amp;Publishing on the Internet...</source>
        <translation>&amp;Pubblicazione su Internet...</translation>
    </message>
    <message>
        <source>Clear values...</source>
        <translation>Azzera i valori...</translation>
    </message>
    <message>
        <source>The overall score file could not be read.</source>
        <translation>Il file del punteggio complessivo non si è potuto leggere.</translation>
    </message>
</context>
<context>
    <name>vis::TfrmStatisOverallDetails</name>
    <message>
        <source>Overall score details [%1]</source>
        <translation>Dettagli del punteggio complessivo [%1]</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The overall score file could not be read.</source>
        <translation>Il file del punteggio complessivo non si è potuto leggere.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Overall score:</source>
        <translation>Punteggio complessivo:</translation>
    </message>
    <message>
        <source>Overall time:</source>
        <translation>Tempo complessivo:</translation>
    </message>
    <message>
        <source>&amp;Play this game</source>
        <translation>&amp;Gioca questa partita</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>vis::TfrmStatisOverallPublish</name>
    <message>
        <source>Publishing your Overall score on the Internet</source>
        <translation>Pubblicazione del tuo punteggio complessivo su Internet</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Apri:</translation>
    </message>
    <message>
        <source>; then:</source>
        <translation>; poi:</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>On the Web page, fill in the &quot;Score&quot; field with the following encrypted score.</source>
        <translation>Nella pagina Web, scrivi nel campo &quot;Score&quot; il seguente punteggio cifrato.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>This is your encrypted score:</source>
        <translation>Questo è il tuo punteggio cifrato:</translation>
    </message>
    <message>
        <source>(Ctrl+C and Ctr+V to copy and paste)</source>
        <translation>(Ctrl+C e Ctrl+V per copiare e incollare)</translation>
    </message>
</context>
<context>
    <name>vis::TfrmStatistics</name>
    <message>
        <source>Total </source>
        <translation>Totale </translation>
    </message>
    <message>
        <source>Current session </source>
        <translation>Sessione corrente </translation>
    </message>
    <message>
        <source>Series </source>
        <translation>Serie </translation>
    </message>
    <message>
        <source>  &amp;Hi-Scores...</source>
        <translation>  &amp;Punteggi migliori...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Vinte:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perse:</translation>
    </message>
    <message>
        <source>Win rate per %1 games </source>
        <translation>Percentuale di vittorie ogni %1 partite </translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Giocatore:</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Gioco:</translation>
    </message>
    <message>
        <source>Log s&amp;tatistics</source>
        <translation>&amp;Registro delle partite</translation>
    </message>
    <message>
        <source>Pla&amp;yers&apos; statistics...</source>
        <translation>Statistiche dei &amp;giocatori...</translation>
    </message>
    <message>
        <source>A&amp;ll games...</source>
        <translation>&amp;Tutti i giochi...</translation>
    </message>
    <message>
        <source>O&amp;verall score...</source>
        <translation>Punteggio &amp;complessivo...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Clear values...</source>
        <translation>Azzera i valori...</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>The statistics record of this game and player is damaged: only its first values could be read.</source>
        <translation>I dati statistici di questo gioco e giocatore sono danneggiati: se ne sono potuti leggere solo i primi valori.</translation>
    </message>
    <message>
        <source>The statistics could not be read: %1</source>
        <translation>Le statistiche non si sono potute leggere: %1</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Attuale:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>The game log could not be read: %1</source>
        <translation>Il registro delle partite non si è potuto leggere: %1</translation>
    </message>
</context>
<context>
    <name>vis::TfrmTips</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Suggerimento del giorno</translation>
    </message>
    <message>
        <source>Show tips at startup</source>
        <translation>Mostra i suggerimenti all&apos;avvio</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Previous Tip</source>
        <translation>Suggerimento &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Suggerimento &amp;successivo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>vis::WinRateChart</name>
    <message>
        <source>No games in the log yet</source>
        <translation>Ancora nessuna partita nel registro</translation>
    </message>
    <message>
        <source>oldest</source>
        <translation>più vecchie</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>più recenti</translation>
    </message>
</context>
</TS>
