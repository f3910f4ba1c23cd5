// Help topics: general.
#include "help_topics.h"

namespace tavolux::help {

const std::vector<TopicText>& GeneralTopics() {
    // Built once, on the first call; the static's initialisation is thread-safe.
    static const std::vector<TopicText> topics = {
        {"ShowTopicMicro",
         {
             "Questo tipo di integrato, prodotto dalla Microchip, è particolarmente semplice da "
             "usare e allo stesso tempo molto potente in applicazioni di controllo di complessità "
             "medio-bassa.",
             "",
             "Il micro può essere visto come una scatola nera le cui linee (i suoi piedini) si "
             "configurano facilmente come ingressi o uscite digitali.",
             "",
             "In quest'ottica il programma è uno strumento per programmare il micro con facilità: "
             "fornisce un listato assembly che il programmatore può modificare secondo le proprie "
             "esigenze.",
             "",
             "Per questo il programma non va considerato un compilatore, ma un traduttore che "
             "fornisce un listato assembly.",
             "",
             "Il linguaggio si può chiamare BASIC perché usa tutti i costrutti di base del BASIC.",
             "",
             "Il programma nasce dalle difficoltà che gli studenti incontrano nella programmazione "
             "a basso livello (assembly) e vuole facilitare questo lavoro e lo studio del micro.",
             "",
             "Con il programma uno studente, conoscendo solo pochi concetti di base sul "
             "funzionamento del micro, può essere subito produttivo sul PIC16F84A.",
             "",
             "L'assemblaggio del sorgente e la scrittura del programma assemblato nel micro sono "
             "lasciati a programmi specifici che si trovano in rete, primo fra tutti l'assembler "
             "che la Microchip fornisce gratuitamente.",
             "",
             "Dopo la traduzione le statistiche mostrano la lunghezza del programma in word: la "
             "memoria di programma del PIC16F84A contiene 1024 word, e un programma più lungo non "
             "può essere caricato nel micro, anche se il listato viene generato comunque.",
             "",
             "Il listato assembly non imposta la parola di configurazione (configuration word): "
             "l'oscillatore e il watchdog si scelgono nel software che programma il micro. Se il "
             "watchdog resta attivo, il micro riparte da capo ogni volta che il watchdog scade, "
             "perché il programma tradotto lo azzera (CLRWDT) solo quando sposta il prescaler; "
             "per azzerarlo si scrive ASM( CLRWDT ) in un punto che il programma attraversa più "
             "spesso di quanto il watchdog impiega a scadere. Dopo uno STOP, invece, lo scadere "
             "del watchdog fa riprendere il micro dall'istruzione che segue STOP.",
             "",
             "Il watchdog scade dopo circa 2,3 s finché il prescaler resta al watchdog con il "
             "rapporto 1:128 dell'accensione, come in un programma senza ON TIMER INTERRUPT e "
             "senza SET TIMER RATE; dopo circa 18 ms (da 7 a 33 ms, secondo il micro, la "
             "tensione e la temperatura) quando il prescaler passa al timer, con ON TIMER "
             "INTERRUPT o con SET TIMER RATE da 1 a 8. SET TIMER RATE TO 0 restituisce il "
             "prescaler al watchdog, che scade allora dopo circa 18 ms moltiplicati per metà del "
             "rapporto del timer: dopo il rapporto 1:256 predefinito, di nuovo circa 2,3 s; dopo "
             "1:8, circa 72 ms.",
         }},
        {"ShowTopicArithmetic",
         {
             "Tutte le costanti numeriche sono a 8 bit.",
             "Le operazioni di somma e sottrazione lavorano su operandi a 8 bit.",
             "Di norma non sono ammessi livelli di parentesi: solo le espressioni logiche possono "
             "usare le parentesi, anche annidate.",
             "",
             "Funzione AND : X = Y AND Z ",
             "Funzione OR  : X = Y OR Z  ",
             "Funzione NOT : X = NOT(Y)  ",
             "Funzione XOR : X = Y XOR Z ",
             "",
             "Solo la funzione NOT richiede le parentesi.",
             "Con le parentesi si possono costruire espressioni più complesse, ad esempio:",
             "X = NOT( ( Y AND Z ) OR ( Z AND K ) )",
             "I byte in cui il traduttore calcola le espressioni tra parentesi vengono",
             "salvati all'inizio dell'interrupt e ripristinati alla fine quando anche la",
             "routine di interrupt li usa, perciò le parentesi si possono usare anche",
             "nella routine (vedere ON TIMER INTERRUPT).",
             "",
             "Sono accettate le seguenti notazioni numeriche: ",
             " a) Notazione decimale consueta. Esempio X = 28",
             " b) Notazione binaria. Esempio: X = B'011101'",
             " c) Notazione esadecimale. Esempio X = 0x4A  ",
             "    0x è riconosciuto solo dopo uno spazio o uno dei caratteri + - ( ) [ ]:",
             "    X=0x4A, IF X>0x3A THEN e Write 0x12,0x05 sono rifiutati; per X=0x4A il",
             "    traduttore segnala:",
             "Variabile o Espressione algebrica non definita",
             "    Si scrive invece X = 0x4A, IF X > 0x3A THEN, Write 0x12, 0x05.",
             "    Un numero binario ha al più 8 cifre, solo 0 e 1, senza spazi:",
             "    X = B'011012' è rifiutato.",
             "    Un numero decimale è fatto di cifre, con il segno e la virgola o il",
             "    punto decimale; gli zeri iniziali non contano: X = 007 vale X = 7,",
             "    e -0 vale 0. La notazione esponenziale (1E2) non è ammessa.",
             "    Un numero si legge allo stesso modo in ogni istruzione, DATA compresa.",
             "",
             "Un'assegnazione calcola una sola operazione: una somma o una differenza di",
             "due operandi (X = Y + 1, X = Y - Z) oppure un'operazione logica.",
             "X = Y + Z + K è rifiutato con il messaggio:",
             "Un'assegnazione contiene una sola operazione: scrivere un'operazione per riga, per "
             "esempio X = Y + Z e poi X = X + K",
             "X = Y * 2 e X = Y / 2 sono rifiutati con il messaggio:",
             "Moltiplicazione e divisione non esistono: usare SHIFT LEFT per moltiplicare per 2, "
             "SHIFT RIGHT per dividere per 2, DIV10 per dividere per 10, o una somma (X = Y + Y)",
             "Un'espressione non sta dove va una variabile o una costante: nei confronti di",
             "IF, DO e CASE, dopo SELECT CASE, nel valore finale e nell'incremento di un",
             "FOR, in OUTPUT, negli argomenti di GetData e Read; e una funzione (Input,",
             "Read, GetData, Div10) non sta in una somma. IF X = Y + 1 THEN e",
             "X = Input(A0) + 1 sono rifiutati con il messaggio:",
             "Dove va una variabile o una costante non si scrive un'espressione: calcolarne prima "
             "il valore in una variabile (per esempio T = VA + 1) e scrivere quella variabile",
             "Un'espressione logica con troppi gruppi tra parentesi è rifiutata con:",
             "Espressione logica troppo lunga o con troppe parentesi: dividerla in più "
             "istruzioni, calcolandone prima una parte in una variabile",
             "",
             "*** ATTENZIONE ***",
             " - Il programma crea variabili dinamiche il cui nome",
             "   inizia con W#.",
             " - Tutte le variabili hanno visibilità globale: fare attenzione",
             "   a evitare conflitti tra variabili quando si usano le interrupt",
             "   e quando si annidano le subroutine (CALL che chiamano altre CALL).",
             " - Per personalizzare alcuni parametri del programma fare clic",
             "   sulla scritta 'BAS' o 'ASM'.",
             " - Le variabili BYTE sono a 8 bit senza segno (0/255); le costanti",
             "   numeriche negative sono in complemento a due.",
             "   Ovunque una costante sia usata come byte (assegnazioni, somme e",
             "   differenze, operazioni logiche, confronti di IF, DO e CASE, OUTPUT,",
             "   DATA, dati di WRITE) deve stare tra -256 e 255; una costante negativa",
             "   vale il suo complemento a due (X = -129 dà 0x7F). Una costante fuori",
             "   da questo intervallo (X = 300, X = Y + 300, IF X > 300 THEN, DATA 300)",
             "   è rifiutata con il messaggio:",
             "Costante numerica non ammessa",
             "   In una somma o in una differenza la costante negativa si scrive con",
             "   il suo segno: X = Y + -1 somma 255 a Y, cioè gli toglie 1, come",
             "   X = Y - 1. Una somma ha due soli operandi: X = Y + 1 - Z è rifiutato.",
             "   In WAIT, nei limiti di un FOR e in SET INIT TIMER TO una costante deve",
             "   stare tra 0 e 255 (in WAIT tra 1 e 255).",
             "   Solo il confronto con la costante 0 legge il byte con segno (bit 7 a 1",
             "   vuol dire negativo): con X = 200, IF X>0 è falso e IF X<0 è vero.",
             "   Per sapere se X è diverso da zero si scrive IF X<>0 oppure IF X>=1.",
             " ",
         }},
        {"ShowTopicThanks",
         {
             "Un grazie a tutti gli studenti e agli insegnanti che, con le loro prove",
             "e i loro suggerimenti, hanno aiutato a migliorare il programma.",
         }},
        {"ShowTopicOscRC",
         {
             "",
             "Per applicazioni che non richiedono una grande precisione",
             "nei tempi, al posto del quarzo XTAL si può usare una rete RC:",
             "una resistenza maggiore di 5 kΩ collega il pin OSC1 ai +5 V",
             "dell'alimentazione e un condensatore maggiore di 20 pF collega",
             "il pin OSC1 a massa GND. La frequenza dell'oscillatore dipende da",
             "R e C, ma anche dalla tensione di alimentazione e dalla temperatura.",
             "Sul pin OSC2/CLKOUT è presente un segnale di frequenza pari a un",
             "quarto di quella dell'oscillatore.",
             "",
         }},
    };
    // The reference stays valid for the whole run, so callers may keep it.
    return topics;
}

}  // namespace tavolux::help
