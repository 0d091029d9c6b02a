
*	Talvenor (c) 2026 Talvenor developers Version 1.0	 Brennholt Software Corp  (no telephone line)
*	(no postal address)
*	PLAIN VANILLA DBASE III PLUS VERSION 1.1
*	VERSION AVAILABLE FOR CLIPPER(R) 

*	Program Name :		VISITS.PRG
*	Author       :____________________________________
*	Date         :____________________________________
*	CopyRight (C):____________________________________
*	Project      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Co-Pilot     :		Morven A. Tisk


	*******************************************************

PROCEDURE VISI_START		&&	Start of Program

	SET DELETED  ON
	SET SAFETY   OFF
	SET EXACT    OFF
	SET TALK     OFF
	SET BELL     OFF
	SET EXCLUSIVE OFF
	SET CENTURY  ON
	SET EOL      CHR(13) + CHR(10)
	SET(_SET_TRIMFILENAME, .T.)
	SET SCOREBOARD OFF
	SETCANCEL(.F.)		&&	Alt+C and Ctrl+Break do not end the program
	REQUEST HB_CODEPAGE_ESWIN	&&	The code page of the table's text
	HB_CDPSELECT("ESWIN")
	SET(_SET_DBCODEPAGE, "ESWIN")
	REQUEST DBFCDX
	RDDSETDEFAULT("DBFCDX")
	RDDINFO(47, 5)		&&	RDDI_SETHEADER: the header written at each COMMIT
	RDDINFO(6, ".FPT")	&&	RDDI_MEMOEXT: the memo file's extension as on disk
	RDDINFO(16, 3)		&&	RDDI_LOCKSCHEME: the record locks FoxPro's programs take
	IF MAXROW() < 24 .OR. MAXCOL() < 79	&&	The form takes 80 columns and 25 rows
		OUTSTD("VISITS needs a screen of 80 columns and 25 rows;" + CHR(10) + "this one has " + ;
			LTRIM(STR(MAXCOL() + 1)) + " columns and " + LTRIM(STR(MAXROW() + 1)) + " rows." + CHR(10))
		ERRORLEVEL(1)
		QUIT
	ENDIF
	DEFAULT_ERRORS = ERRORBLOCK({|E| ERROR_STOP(E)})	&&	A run-time error: a message, the end
	ERRORLEVEL(1)		&&	An end before the table is open: status 1
	KEY_LINE = ""
	HB_GTINFO(60, {|K| KEY_FILTER(K)})	&&	HB_GTI_INKEYFILTER: no character the code page cannot hold
	DONE_COUNT = 0		&&	The count of a long piece of work
	DONE_OF = 0
	DONE_STOPPED = .F.
	
*	Declare Program Variables at top Level for Global Visibility

	OK = .T.		&&	Global Confirm Variable
	MAIN_SEL = " "		&&	Global Menu Variable
	VISI_AFLAG = .F.	&&	Add Flag
	VISI_DFLAG = .F.	&&	Delete Flag
	ALONE = .F.		&&	The table had alone
	ADDED = .F.		&&	A record appended

	VISITS_1 = SPACE(0)	&&	Variable for Field 1  VISITOR
	VISITS_2 = DATE()	&&	Variable for Field 2  ARRIVED
	VISITS_3 = 0000	&&	Variable for Field 3  ROOM
	VISITS_4 = SPACE(0)	&&	Variable for Field 4  NOTES

*	Programmer area SELECT
	SELECT 1
	TABLE_BYTE = VERSION_BYTE("VISITS.DBF", "")	&&	The table's version byte, which Harbour's own replaces
	DO VISI_FILE		&&	Open dbf and indexes
	DO VISI_MAIN		&&	Program Main Body
	SELECT VISITS
	DO VISI_PACK		&&	Check for Deleted Records
	USE			&&	Close the Database File
	VERSION_BYTE("VISITS.DBF", TABLE_BYTE)	&&	Put back where it was replaced
	CLOSE PROCEDURE		&&	Logical End of Module.



	*******************************************************

PROCEDURE VISI_MAIN		&&	 Main Body
	
	CLEAR
	DO VISI_SCRN		&&	Display to Screen
	VISI_DONE = .F.		&&	Local Flag variable
	DO WHILE .NOT. VISI_DONE
		IF .NOT. EOF() .AND. .NOT. BOF()	&&	The record as it is on disk now (at BOF, just read)
			GOTO RECNO()
			IF DELETED()	&&	Deleted by another user: the next one
				SKIP
				IF EOF()
					GOTO BOTTOM
				ENDIF
			ENDIF
		ENDIF
		DISPBEGIN()		&&	The form drawn in one piece
		DO VISI_VIN	&&	Swap Var IN from dbf
		DO VISI_GET	&&	See Next Line
		CLEAR GETS	&&	Display data inverse on screen

		MENU_OPTION = "| Quit | Add | Edit | Delete | Seek | Top "
		MENU_OPTION = MENU_OPTION + "| Next | Back | Last | Util | Memo "
		MENU_SEL = "QAEDSTNBLUM"
		DISPEND()

		DO MENU_BAR WITH MENU_OPTION , MENU_SEL

		DO CASE

			CASE MENU_SEL = "Q"
				VISI_DONE = .T.
				LOOP

			CASE MENU_SEL = "A"
				DO VISI_ADD

			CASE MENU_SEL = "E"
				DO VISI_EDIT

			CASE MENU_SEL = "D"
				DO VISI_DEL

			CASE MENU_SEL = "T"
				DO TOP

			CASE MENU_SEL = "N"
				DO NEXT

			CASE MENU_SEL = "B"
				DO BACK

			CASE MENU_SEL = "L"
				DO BOTTOM

			CASE MENU_SEL = "S"
				DO VISI_SEEK

			CASE MENU_SEL = "U"
				DO VISI_UTIL

			CASE MENU_SEL = "M"
				DO VISI_MEMO

		ENDCASE
	ENDDO
	

	*******************************************************

PROCEDURE VISI_FILE		&& check files exist

	IF .NOT. FILE ("VISITS.DBF")
		DO PAUSE WITH "Warning The DBF File is MISSING "
		DO CONFIRM WITH "Create New Database Shell " 
		IF OK
			DO VISI_CREA
		ELSE
			DO PAUSE WITH "Press Return to Quit"
			QUIT
		ENDIF
	ENDIF
	
	IF .NOT. FILE ("VISITS.FPT")
		DO PAUSE WITH "Warning MEMO File is MISSING "
		DO PAUSE WITH "Press Return to Quit"
		QUIT
	ENDIF
	
	BEGIN SEQUENCE WITH {|E| BREAK(E)}	&&	A file that cannot be opened: a message, the end
	DO USE_ALONE WITH "VISITS.DBF"	&&	Alone, the index may be built
	IF .NOT. M->ALONE
		DO USE_SHARED WITH "VISITS.DBF"
	ENDIF
	IF .NOT. FILE ("VISITS.TVX")
		IF .NOT. M->ALONE	&&	Only with the table alone
			DO STOP_WITH WITH "VISITS.TVX cannot be built now: another user has the table open"
		ENDIF
		DO VISI_NDX
	ENDIF
	
	SET INDEX TO VISITS.TVX
	IF ORDNUMBER("ESWIN") == 0	&&	No order of this code page: one more in the file
		IF .NOT. M->ALONE	&&	Only with the table alone
			DO STOP_WITH WITH "VISITS.TVX cannot be built now: another user has the table open"
		ENDIF
		DO VISI_NDX
		SET INDEX TO VISITS.TVX
	ENDIF
	SET ORDER TO TAG ESWIN
	IF M->ALONE		&&	Then shared with the other users
		DO USE_SHARED WITH "VISITS.DBF"
		SET INDEX TO VISITS.TVX
		SET ORDER TO TAG ESWIN
	ENDIF
	RECOVER USING OPEN_ERR
		DO PAUSE WITH OPEN_PROBLEM(OPEN_ERR)
		ERRORLEVEL(1)
		QUIT
	END SEQUENCE
	ERRORLEVEL(0)		&&	The table open: a Quit ends with status 0
	

	*******************************************************

PROCEDURE VISI_CREA		&& create dbf

*	The table as it was, without its records: the header Talvenor read
	NEW_HEADER = ""
	NEW_HEADER = NEW_HEADER + "F558060F00000000A1002B000000000000000000000000000000000000030000"
	NEW_HEADER = NEW_HEADER + "56495349544F5200000000430000000014000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4152524956454400000000440000000008000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "524F4F4D000000000000004E0000000004000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "4E4F5445530000000000004D000000000A000000000000000000000000000000"
	NEW_HEADER = NEW_HEADER + "0D"
	NEW_FILE = HB_VFOPEN("VISITS.FPT", 0x0100 + 0x0400 + 2)	&&	FO_CREAT + FO_EXCL + FO_READWRITE
	IF NEW_FILE == NIL
		DO PAUSE WITH "VISITS.FPT is there already, or cannot be made: it is kept as it is"
		QUIT
	ENDIF
	HB_VFWRITE(NEW_FILE, HB_HEXTOSTR("0000000800000040") + REPLICATE(CHR(0), 504))
	HB_VFCLOSE(NEW_FILE)
	NEW_FILE = HB_VFOPEN("VISITS.DBF", 0x0100 + 0x0400 + 2)	&&	FO_CREAT + FO_EXCL + FO_READWRITE
	IF NEW_FILE == NIL
		DO PAUSE WITH "VISITS.DBF cannot be made here"
		FERASE("VISITS.FPT")
		QUIT
	ENDIF
	HB_VFWRITE(NEW_FILE, HB_HEXTOSTR(NEW_HEADER) + CHR(26))
	HB_VFCLOSE(NEW_FILE)

	*******************************************************

PROCEDURE VISI_NDX		&& Re-Index routine

	@ 24,00 CLEAR
	@ 24,35 SAY "RE-INDEXING"
	INDEX ON VISITS->VISITOR TAG ESWIN TO VISITS.TVX EVAL {|| DEVPOS(24, 35), DEVOUT(IIF(RECNO() + MAX(1, INT(LASTREC() / 100)) > LASTREC(), "RE-INDEXING: writing the index", "RE-INDEXING " + STR(MIN(100, RECNO() * 100 / MAX(LASTREC(), 1)), 3) + "%")), .T.} EVERY MAX(1, INT(LASTREC() / 100))
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE VISI_PACK		&& Pack if Required

	DO USE_ALONE WITH "VISITS.DBF"	&&	Only with the table alone
	IF M->ALONE
		IF VISI_DFLAG		&& Delete Flag
			@ 23,00 CLEAR
			@ 24,30 SAY "Packing Deleted Records"
			SET INDEX TO VISITS.TVX
			__DBPACK({|| PACK_DONE()}, PACK_BEGIN())	&&	PACK, showing how far it is
			@ 23,00 CLEAR
		ENDIF
	ELSE
		IF VISI_DFLAG
			DO PAUSE WITH "Another user has the table open: the deleted records stay for a later pack"
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE VISI_SCRN		&& Screen Shell

	DISPBEGIN()		&&	The form drawn in one piece
	CLEAR
	@ 01,00 TO 22,79 DOUBLE
	@ 00,05 SAY "<** VISITS **>"
	@  2, 1 SAY "VISITOR     :"
	@  3, 1 SAY "ARRIVED     :"
	@  4, 1 SAY "ROOM        :"
	@  5, 1 SAY "NOTES       :"
	DISPEND()

	*******************************************************

PROCEDURE VISI_ADD		&& Add New Record

	DO VISI_BLNK
	VISI_AFLAG = .T.	&&	Memo Fields wait for Edit
	DO VISI_GET
	READ
	VISI_AFLAG = .F.
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save New Record "
	IF OK
		DO APPEND_NEW		&&	The new record, locked
		IF .NOT. M->ADDED
			DO PAUSE WITH "Another user has the table locked: the record is not added"
		ELSE
			DO VISI_VOUT WITH .T.
			COMMIT
			UNLOCK
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE VISI_EDIT		&& Edit Record

	IF EOF() .OR. DELETED() .OR. RECNO() > LASTREC()
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF
	IF DELETED()		&&	Deleted by another user since it was shown
		UNLOCK
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

	DO VISI_VIN
	DO VISI_GET
	READ
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		UNLOCK
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save Changes "
	IF OK
		DO VISI_VOUT
		COMMIT
	ENDIF
	UNLOCK			&&	The record free for the other users

	*******************************************************

PROCEDURE VISI_DEL		&& Delete Record


	IF EOF() .OR. DELETED() .OR. RECNO() > LASTREC()
		DO PAUSE WITH "No Record to Delete"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF
	IF DELETED()		&&	Deleted by another user since it was shown
		UNLOCK
		DO PAUSE WITH "No Record to Delete"
		RETURN
	ENDIF

	OK = .F.		&&	Delete only on a typed Y
	DO CONFIRM WITH "CONFIRM TO DELETE RECORD "
	IF OK
		DELETE
		COMMIT
		VISI_DFLAG = .T.	&&	Delete Flag
		DO BACK
	ENDIF
	UNLOCK			&&	The record free for the other users

	*******************************************************

PROCEDURE VISI_SEEK		&& Index Find Routine
	DO VISI_BLNK
	DO VISI_GET		&&See Next Line
	CLEAR GETS		&&Display Blank Fields
	@  2,15 GET VISITS_1	&&Get Key Field
	READ
	ORG_RECORD = RECNO()
	SEEK VISITS_1
	IF .NOT. FOUND()
		DO PAUSE WITH "Exact Match NOT Found"
		GOTO ORG_RECORD
	ENDIF
	DO VISI_SCRN		&&	The form again, without the key's wider field
	

	*******************************************************

PROCEDURE VISI_UTIL		&& Utility routines

	UT_NAME = SPACE(13)
	UT_SAID = ""
	MENU_OPTION = "| MainMenu | Dos | Import | Export | SDFin "
	MENU_OPTION = MENU_OPTION + "| Outsdf | Word | Report | Label |"
	MENU_SEL = "MDIESOWRL"

	DO MENU_BAR WITH MENU_OPTION , MENU_SEL

	DO CASE

		CASE MENU_SEL = "M"
			* Do Nothing Exit

		CASE MENU_SEL = "D"

			Do SERVICE
			DO VISI_SCRN

		CASE MENU_SEL = "I"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO APPEND FROM " + UT_NAME
			DO LOCK_TABLE
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".txt")
					WORK_BEGIN(0)
					APPEND FROM &UT_NAME DELIMITED REST WHILE RECORD_DONE()
					COMMIT
					UT_SAID = WORK_SAID("appended from " + TRIM(UT_NAME))
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF
			UNLOCK

		CASE MENU_SEL = "E"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO EXPORT TO " + UT_NAME
			IF OK
				WORK_BEGIN(LASTREC())
				COPY TO &UT_NAME DELIMITED REST WHILE RECORD_DONE()
				UT_SAID = WORK_SAID("written to " + TRIM(UT_NAME))
				GO TOP
			ENDIF

		CASE MENU_SEL = "S"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF APPEND FROM " + UT_NAME
			DO LOCK_TABLE
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".txt")
					WORK_BEGIN(0)
					APPEND FROM &UT_NAME SDF REST WHILE RECORD_DONE()
					COMMIT
					UT_SAID = WORK_SAID("appended from " + TRIM(UT_NAME))
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF
			UNLOCK

		CASE MENU_SEL = "O"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF EXPORT TO " + UT_NAME
			IF OK
				WORK_BEGIN(LASTREC())
				COPY TO &UT_NAME SDF REST WHILE RECORD_DONE()
				UT_SAID = WORK_SAID("written to " + TRIM(UT_NAME))
				GO TOP
			ENDIF

		CASE MENU_SEL = "W"

			UT_NAME = SPACE(8)
			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM WORD EXPORT TO " + UT_NAME
			IF OK
				UT_NAME = TRIM(UT_NAME) + IIF(LOWER(TRIM(UT_NAME)) == TRIM(UT_NAME), ".txt", ".TXT")
				WORK_BEGIN(LASTREC())
				COPY TO &UT_NAME DELIMITED REST WHILE RECORD_DONE()
				UT_NAME = LEFT(UT_NAME, LEN(UT_NAME) - 3) + IIF(RIGHT(UT_NAME, 3) == "txt", "dat", "DAT")
				SET ALTERNATE TO &UT_NAME
				SET CONSOLE OFF
				SET ALTERNATE ON
					?? TRIM("VISITOR     ") + ","
					?? TRIM("ARRIVED     ") + ","
					?? TRIM("ROOM        ")
				?? CHR(13) + CHR(10)	&&	The line's end, before the file's
				SET ALTERNATE OFF
				CLOSE ALTERNATE
				SET CONSOLE ON
				UT_SAID = WORK_SAID("written to " + LEFT(UT_NAME, LEN(UT_NAME) - 3) + IIF(RIGHT(UT_NAME, 3) == "dat", "txt", "TXT") + ", the field names to " + TRIM(UT_NAME))
				GO TOP
			ENDIF

		CASE MENU_SEL = "R"
			DO REPORTS WITH "VISITS.FRM"	&& Report.Frm
			GO TOP

		CASE MENU_SEL = "L"
			DO LABELS  WITH "VISITS.LBL"	&& Label.Lbl
			GO TOP

	ENDCASE
	IF .NOT. (UT_SAID == "")	&&	Said once the work is over and the table free again
		DO PAUSE WITH UT_SAID
	ENDIF
	MENU_SEL = " "
	RETURN


	*******************************************************

PROCEDURE VISI_GET		&& Keyboard to Variables

	@  2,15 GET VISITS_1	PICTURE "@S20"
	@  3,15 GET VISITS_2	PICTURE "@D"
	@  4,15 GET VISITS_3	PICTURE "9999" VALID FITS(.NOT. "*" $ STR(VISITS_3, 4, 0), "ROOM")
	@  5,15 SAY PADR(IIF(VISI_AFLAG .OR. LEN(VISITS->NOTES) = 0, "(memo empty)", IIF(MEMO_BINARY(VISITS->NOTES), "(binary data)", MEMOLINE(VISITS->NOTES, 20, 1))), 20)

	*******************************************************

PROCEDURE VISI_SAY		&& Variables to Screen

	@  2,15 SAY VISITS_1	PICTURE "@S20"
	@  3,15 SAY VISITS_2	PICTURE "@D"
	@  4,15 SAY VISITS_3	PICTURE "9999"
*	@  5,15 SAY VISITS->NOTES

	*******************************************************

PROCEDURE VISI_BLNK		&& Blanks to Variables

	VISITS_1     =   SPACE(20)	&& Character Field
	VISITS_2     =   DATE()		&& Date Field
	VISITS_3     =   0		&& Numeric Field
*	VISITS_4      			&& Memo Field are NOT Assigned

	*******************************************************

PROCEDURE VISI_VIN		&& Variables IN from dbf
*				Memo Fields are Not effected

	VISITS_1     =   VISITS->VISITOR
	VISITS_2     =   VISITS->ARRIVED
	VISITS_3     =   VISITS->ROOM

	*******************************************************

PROCEDURE VISI_VOUT		&& Variables OUT to dbf
PARAMETER NEW_RECORD		&&	.T.: every field written, else those changed
*				Memo Fields are Not effected

	IF NEW_RECORD == .T. .OR. .NOT. (VISITS_1 == VISITS->VISITOR)
		REPLACE VISITS->VISITOR     WITH VISITS_1
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (VISITS_2 == VISITS->ARRIVED)
		REPLACE VISITS->ARRIVED     WITH VISITS_2
	ENDIF
	IF NEW_RECORD == .T. .OR. .NOT. (VISITS_3 == VISITS->ROOM)
		REPLACE VISITS->ROOM        WITH VISITS_3
	ENDIF

	*******************************************************

PROCEDURE VISI_MEMO		&& Memo Fields in a Window

	IF EOF() .OR. DELETED() .OR. RECNO() > LASTREC()
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF
	IF DELETED()		&&	Deleted by another user since it was shown
		UNLOCK
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

	MEMO_TEXT = VISITS->NOTES
	DO MEMO_WINDOW WITH "NOTES", MEMO_TEXT
	IF .NOT. (MEMO_TEXT == VISITS->NOTES)
		REPLACE VISITS->NOTES WITH MEMO_TEXT
		COMMIT
	ENDIF
	DO VISI_SCRN
	UNLOCK			&&	The record free for the other users

	*******************************************************

*
*		The  Following  Routines are  Generic
*		And common to Multi-database programs
*

	*******************************************************

PROCEDURE TOP		&& Top of File

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	GOTO TOP

	*******************************************************

PROCEDURE NEXT		&& Next Record

	IF RECCOUNT() = 0
		DO PAUSE WITH "DataBase is Empty"
		RETURN
	ENDIF
	
	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	IF EOF()
		SKIP -1
	ENDIF
	SKIP
	IF EOF()
		@ 24,00 CLEAR
		DO PAUSE WITH "Last Record  / Press Return"
		@ 24,00 CLEAR
		GOTO BOTTOM
	ENDIF

	*******************************************************

PROCEDURE BACK		&& Prior Record

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	IF BOF()
		@ 24,00 CLEAR
		DO PAUSE WITH "First Record  / Press Return"
		@ 24,00 CLEAR
		GOTO TOP
	ELSE
		SKIP -1
	ENDIF

	*******************************************************

PROCEDURE BOTTOM		&& Last Record in File

	@ 23,00 CLEAR
	@ 23,35 SAY "SEARCHING"
	GOTO BOTTOM

	*******************************************************

PROCEDURE MENU_BAR			&& Support Routine
PARAMETER MENU_OPTION , MENU_SEL

	@ 23,00 CLEAR
	MENU_LOCAL = " "
	DO WHILE .NOT. MENU_LOCAL$MENU_SEL
		MENU_LOCAL = " "
		@ 23,01 SAY MENU_OPTION  GET MENU_LOCAL PICTURE "!"
		READ
	ENDDO
	MENU_SEL = MENU_LOCAL

	*******************************************************

PROCEDURE PAUSE		&& Support Routine
PARAMETER MESSAGE

	IF LEN(MESSAGE) = 0
		 MESSAGE = "Press Enter to Continue"
	ENDIF
	STR_DUMMY = LEN(MESSAGE)
	STR_DUMMY = ((80 - (STR_DUMMY)) / 2)
	@ 24,00
	?? CHR(7)
	@ 24,00 CLEAR
	@ 23,79
	WAIT (SPACE(STR_DUMMY) + MESSAGE)
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE CONFIRM		&& Support Routine
PARAMETER CON_MESSAGE

	IF LEN(CON_MESSAGE) = 0
		CON_MESSAGE = "Please Confirm "
	ENDIF
	STR_DUMMY = LEN(CON_MESSAGE)
	STR_DUMMY = ((80 - (STR_DUMMY)) / 2)
	@ 24,00
	?? CHR(7)
	@ 24,00 CLEAR
	@ 24,STR_DUMMY SAY CON_MESSAGE GET OK PICTURE "@L"
	READ

	*******************************************************

PROCEDURE SERVICE		&& Dos Service

	OK = .T.
	DO WHILE OK
		CLEAR
		M_COMMAND = SPACE(60)
		@ 0, 0 SAY "Simple Dos Service    Type EXIT to return"
		@ 2,1 GET M_COMMAND
		READ
		IF "EXIT"$(UPPER(M_COMMAND))
			OK = .F.
		ELSE
			HB_SETENV("DOS_COMMAND", TRIM(M_COMMAND))
			RUN ('echo; sh -c "$DOS_COMMAND"; printf "\nPress Return to Continue "; read DOS_KEY')
		ENDIF
	ENDDO

	*******************************************************

PROCEDURE REPORTS		&& Report Module
PARAMETER REPORT_FRM

	IF .NOT. FILE (REPORT_FRM)
		DO PAUSE WITH "REPORT FILE " + REPORT_FRM + " NOT FOUND"
	ELSE
		PRINT_JOB = PRINTER_THERE()
		PRINT_FILE = IIF(PRINT_JOB, PRINTOUT_TEMP(REPORT_FRM), PRINTOUT_NAME(REPORT_FRM))
		WORK_BEGIN(LASTREC())	&&	From the first record, as far as Esc lets it go
		SET CONSOLE OFF
		REPORT FORM &REPORT_FRM TO FILE (PRINT_FILE) REST WHILE RECORD_DONE()
		PRINTED = PRINTOUT_DONE(PRINT_FILE, PRINT_JOB, REPORT_FRM)
		SET CONSOLE ON
		DO CASE
		CASE PRINTED
			DO PAUSE WITH WORK_STOPPED() + "The report went to the printer"
		CASE PRINT_JOB
			DO PAUSE WITH WORK_STOPPED() + "lpr failed: the report is in " + PRINTOUT_NAME(REPORT_FRM)
		OTHERWISE
			DO PAUSE WITH WORK_STOPPED() + "No printer: the report is in " + PRINTOUT_NAME(REPORT_FRM)
		ENDCASE
	ENDIF

	*******************************************************

PROCEDURE LABELS		&& Labels Module
PARAMETER LABEL_LBL

	IF .NOT. FILE (LABEL_LBL)
		DO PAUSE WITH "LABEL FILE " + LABEL_LBL + " NOT FOUND"
	ELSE
		PRINT_JOB = PRINTER_THERE()
		PRINT_FILE = IIF(PRINT_JOB, PRINTOUT_TEMP(LABEL_LBL), PRINTOUT_NAME(LABEL_LBL))
		WORK_BEGIN(LASTREC())	&&	From the first record, as far as Esc lets it go
		IF PRINT_JOB
			LBL_DATA = HB_MEMOREAD(LABEL_LBL)	&&	Height, width, margin, lines and spaces between, across
			OK = .T.
			DO WHILE OK		&&	A sample to line the labels up, each a job of its own
				LBL_SAMPLE = ""
				FOR LBL_LINE = 1 TO BIN2W(SUBSTR(LBL_DATA, 62, 2))
					LBL_SAMPLE = LBL_SAMPLE + SPACE(BIN2W(SUBSTR(LBL_DATA, 66, 2))) + ;
						REPLICATE(REPLICATE("*", BIN2W(SUBSTR(LBL_DATA, 64, 2))) + ;
						SPACE(BIN2W(SUBSTR(LBL_DATA, 70, 2))), MAX(1, BIN2W(SUBSTR(LBL_DATA, 72, 2))) - 1) + ;
						REPLICATE("*", BIN2W(SUBSTR(LBL_DATA, 64, 2))) + CHR(10)
				NEXT
				OK = .F.		&&	More only on a typed Y
				IF PRINTER_JOB(LBL_SAMPLE + REPLICATE(CHR(10), BIN2W(SUBSTR(LBL_DATA, 68, 2))))
					DO CONFIRM WITH "Do you want more samples? "
				ELSE
					DO PAUSE WITH "lpr failed: no sample printed"
				ENDIF
			ENDDO
		ENDIF
		SET CONSOLE OFF
		LABEL FORM &LABEL_LBL TO FILE (PRINT_FILE) REST WHILE RECORD_DONE()
		PRINTED = PRINTOUT_DONE(PRINT_FILE, PRINT_JOB, LABEL_LBL)
		SET CONSOLE ON
		DO CASE
		CASE PRINTED
			DO PAUSE WITH WORK_STOPPED() + "The labels went to the printer"
		CASE PRINT_JOB
			DO PAUSE WITH WORK_STOPPED() + "lpr failed: the labels are in " + PRINTOUT_NAME(LABEL_LBL)
		OTHERWISE
			DO PAUSE WITH WORK_STOPPED() + "No printer: the labels are in " + PRINTOUT_NAME(LABEL_LBL)
		ENDCASE
	ENDIF

	*******************************************************

PROCEDURE EXTN_NAME		&& External Name
PARAMETER UT_NAME

	@ 24,00 CLEAR
	@ 24,30 SAY "FILE NAME => " GET UT_NAME	PICTURE "XXXXXXXXXXXX"
	READ
	IF "" = TRIM(UT_NAME)
		UT_NAME = "NONAME"
	ENDIF


	*******************************************************

PROCEDURE MEMO_WINDOW		&& Memo Window
PARAMETER MEMO_NAME , MEMO_TEXT

	@ 23,00 CLEAR
	IF MEMO_BINARY(MEMO_TEXT)
		DO PAUSE WITH MEMO_NAME + " holds binary data (" + LTRIM(STR(LEN(MEMO_TEXT))) + " bytes): not shown, never changed"
		RETURN
	ENDIF
	IF CHR(9) $ MEMO_TEXT .OR. CHR(141) $ MEMO_TEXT
		@ 23,01 SAY MEMO_NAME + " :  tabs in it: shown only, not changed  /  Esc Leave"
		MEMOEDIT(MEMO_TEXT, 02, 01, 21, 78, .F.)
		@ 23,00 CLEAR
		RETURN
	ENDIF
	MEMO_OLD = STRTRAN(MEMO_TEXT, CHR(13) + CHR(10), "")
	IF CHR(13) $ MEMO_OLD .OR. CHR(10) $ MEMO_OLD	&&	A line ended by a CR or an LF alone
		@ 23,01 SAY MEMO_NAME + " :  line ends of its own: shown only, not changed  /  Esc Leave"
		MEMOEDIT(MEMO_TEXT, 02, 01, 21, 78, .F.)
		@ 23,00 CLEAR
		RETURN
	ENDIF
	@ 23,01 SAY MEMO_NAME + " :  Ctrl+W Save  /  Esc Leave Unchanged"
	MEMO_NEW = MEMOEDIT(MEMO_TEXT, 02, 01, 21, 78, .T.)
	MEMO_NEW = STRTRAN(STRTRAN(MEMO_NEW, CHR(13) + CHR(10), CHR(10)), CHR(141) + CHR(10), "")
	MEMO_OLD = STRTRAN(STRTRAN(MEMO_TEXT, CHR(13) + CHR(10), CHR(10)), CHR(141) + CHR(10), "")
	IF .NOT. (MEMO_NEW == MEMO_OLD)
		MEMO_TEXT = STRTRAN(MEMO_NEW, CHR(10), CHR(13) + CHR(10))
	ENDIF
	@ 23,00 CLEAR

	*******************************************************

FUNCTION MEMO_BINARY		&& Support Routine
PARAMETER MEMO_TEXT

	FOR MEMO_BYTE = 0 TO 31
		IF AT(CHR(MEMO_BYTE), CHR(9) + CHR(10) + CHR(12) + CHR(13)) == 0 .AND. CHR(MEMO_BYTE) $ MEMO_TEXT
			RETURN .T.
		ENDIF
	NEXT
	RETURN .F.

	*******************************************************

FUNCTION FITS		&& Support Routine
PARAMETER FITS_OK , FITS_NAME

	IF .NOT. FITS_OK
		DO PAUSE WITH FITS_NAME + " cannot hold this number"
	ENDIF
	RETURN FITS_OK

	*******************************************************

FUNCTION OPEN_PROBLEM		&& Support Routine
PARAMETER ERR

	OPEN_FILE = IIF(EMPTY(ERR:FILENAME), "The database", ERR:FILENAME)
	DO CASE
		CASE ERR:OSCODE == 32 .OR. ERR:OSCODE == 33
			RETURN OPEN_FILE + " is in use by another program"
		CASE ERR:OSCODE == 5 .OR. ERR:OSCODE == 13
			RETURN OPEN_FILE + " cannot be written: it or its folder is read-only"
		CASE ERR:GENCODE == 32
			RETURN OPEN_FILE + " is damaged, or of a kind Harbour cannot open"
	ENDCASE
	RETURN OPEN_FILE + " cannot be opened: " + ERR:DESCRIPTION

	*******************************************************

FUNCTION ERROR_STOP		&& Support Routine
PARAMETER ERR

	DO WHILE DISPCOUNT() > 0	&&	What the screen held back is shown before the message
		DISPEND()
	ENDDO
	IF (ERR:GENCODE == 5 .AND. ERR:CANSUBSTITUTE) .OR. (ERR:GENCODE == 41 .AND. ERR:CANRETRY) .OR. ;
	   (((ERR:GENCODE == 21 .AND. ERR:OSCODE == 32) .OR. ERR:GENCODE == 40) .AND. ERR:CANDEFAULT)
		RETURN EVAL(DEFAULT_ERRORS, ERR)
	ENDIF
	ERR_TEXT = "Error " + ERR:SUBSYSTEM + "/" + LTRIM(STR(ERR:SUBCODE)) + " " + ERR:DESCRIPTION
	IF .NOT. EMPTY(ERR:FILENAME)
		ERR_TEXT = ERR_TEXT + ": " + ERR:FILENAME
	ENDIF
	IF .NOT. EMPTY(ERR:OPERATION)
		ERR_TEXT = ERR_TEXT + ": " + ERR:OPERATION
	ENDIF
	DO PAUSE WITH LEFT(ERR_TEXT, 79)
	DO PAUSE WITH "The program ends here  / Press Return"
	ERRORLEVEL(1)
	QUIT
	RETURN .F.

	*******************************************************

FUNCTION PRINTER_THERE		&& Support Routine
	PATH_LIST = HB_ATOKENS(GETENV("PATH"), ":")
	FOR PATH_AT = 1 TO LEN(PATH_LIST)
		IF .NOT. EMPTY(PATH_LIST[PATH_AT]) .AND. FILE(PATH_LIST[PATH_AT] + "/lpr")
			RETURN .T.
		ENDIF
	NEXT
	RETURN .F.

	*******************************************************

FUNCTION PRINTOUT_NAME		&& Support Routine
PARAMETER FORM_FILE

	RETURN LEFT(FORM_FILE, LEN(FORM_FILE) - 3) + IIF(ISLOWER(RIGHT(FORM_FILE, 1)), "prn", "PRN")

	*******************************************************

FUNCTION PRINTOUT_TEMP		&& Support Routine
PARAMETER FORM_FILE

	TEMP_NAME = ""
	TEMP_FILE = HB_FTEMPCREATEEX(@TEMP_NAME, NIL, "prn", ".tmp")
	IF TEMP_FILE == -1		&&	No temporary folder to write in: the current one
		TEMP_FILE = HB_FTEMPCREATEEX(@TEMP_NAME, ".", "prn", ".tmp")
	ENDIF
	IF TEMP_FILE == -1
		RETURN PRINTOUT_NAME(FORM_FILE)
	ENDIF
	FCLOSE(TEMP_FILE)
	RETURN TEMP_NAME

	*******************************************************

FUNCTION PRINTER_JOB		&& Support Routine
PARAMETER JOB_TEXT

	LPR_SAID = ""
	RETURN HB_PROCESSRUN("lpr", JOB_TEXT, @LPR_SAID, @LPR_SAID) == 0

	*******************************************************

FUNCTION PRINTOUT_DONE		&& Support Routine
PARAMETER PRINT_OUT , PRINT_TO , FORM_FILE

	PRINT_TEXT = HB_STRTOUTF8(HB_MEMOREAD(PRINT_OUT))
	IF LOWER(RIGHT(PRINT_OUT, 4)) == ".tmp"
		FERASE(PRINT_OUT)
	ENDIF
	IF PRINT_TO .AND. PRINTER_JOB(IIF(RIGHT(PRINT_TEXT, 1) == CHR(26), ;
		LEFT(PRINT_TEXT, LEN(PRINT_TEXT) - 1), PRINT_TEXT))
		RETURN .T.
	ENDIF
	HB_MEMOWRIT(PRINTOUT_NAME(FORM_FILE), PRINT_TEXT)
	RETURN .F.

	*******************************************************

FUNCTION KEY_FILTER		&& Support Routine
PARAMETER KEY_CODE

	IF .NOT. (KEY_LINE == "")	&&	The message of a refused character goes with the next key
		RESTSCREEN(24, 0, 24, 79, KEY_LINE)
		KEY_LINE = ""
	ENDIF
	IF INT(KEY_CODE / 16777216) == 67 .AND. HB_KEYCHAR(KEY_CODE) == ""	&&	A Unicode key (0x43......) with no byte
		KEY_LINE = SAVESCREEN(24, 0, 24, 79)
		HB_DISPOUTAT(24, 0, PADC("This character is not in the table's code page: it cannot be stored", 80))
		RETURN 0
	ENDIF
	RETURN KEY_CODE

	*******************************************************

FUNCTION VERSION_BYTE		&& Support Routine
PARAMETER VERSION_FILE , VERSION_OLD

	VERSION_NOW = ""
	VERSION_AT = HB_VFOPEN(VERSION_FILE, IIF(VERSION_OLD == "", 0, 2) + 64)	&&	FO_READ or FO_READWRITE, FO_DENYNONE
	IF VERSION_AT != NIL
		VERSION_NOW = HB_VFREADLEN(VERSION_AT, 1)
		IF LEN(VERSION_OLD) == 1 .AND. LEN(VERSION_NOW) == 1 .AND. .NOT. (VERSION_NOW == VERSION_OLD)
			HB_VFWRITEAT(VERSION_AT, VERSION_OLD, 1, 0)
		ENDIF
		HB_VFCLOSE(VERSION_AT)
	ENDIF
	RETURN VERSION_NOW

	*******************************************************

FUNCTION WORK_BEGIN		&& Support Routine
PARAMETER WORK_OF

	GO TOP
	DONE_COUNT = 0
	DONE_OF = WORK_OF
	DONE_STOPPED = .F.
	RETURN .T.

	*******************************************************

FUNCTION RECORD_DONE		&& Support Routine
	IF DONE_COUNT > 0 .AND. DONE_COUNT % 100 == 0
		HB_DISPOUTAT(24, 0, PADC(LTRIM(STR(DONE_COUNT)) + IIF(DONE_OF > 0, " of " + LTRIM(STR(DONE_OF)), "") + ;
			" records done  /  Esc stops", 80))
		IF INKEY() == 27
			DONE_STOPPED = .T.
			RETURN .F.
		ENDIF
	ENDIF
	DONE_COUNT = DONE_COUNT + 1
	RETURN .T.

	*******************************************************

FUNCTION WORK_SAID		&& Support Routine
PARAMETER WORK_WHAT

	IF NEXTKEY() == 27		&&	An Esc after the work's last look at the keyboard: too late
		INKEY()
	ENDIF
	RETURN IIF(DONE_STOPPED, "Stopped by Esc: ", "") + LTRIM(STR(DONE_COUNT)) + ;
		IIF(DONE_COUNT == 1, " record ", " records ") + WORK_WHAT

	*******************************************************

FUNCTION WORK_STOPPED		&& Support Routine
	IF NEXTKEY() == 27		&&	An Esc after the work's last look at the keyboard: too late
		INKEY()
	ENDIF
	RETURN IIF(DONE_STOPPED, "Stopped by Esc after " + LTRIM(STR(DONE_COUNT)) + " records. ", "")

	*******************************************************

FUNCTION PACK_BEGIN		&& Support Routine
	DONE_COUNT = 0
	RETURN MAX(1, INT(LASTREC() / 100))

	*******************************************************

FUNCTION PACK_DONE		&& Support Routine
	DONE_COUNT = DONE_COUNT + MAX(1, INT(LASTREC() / 100))
	HB_DISPOUTAT(24, 30, PADR("Packing Deleted Records " + IIF(DONE_COUNT + MAX(1, INT(LASTREC() / 100)) <= LASTREC(), ;
		STR(INT(DONE_COUNT * 100 / LASTREC()), 3) + "%", "done, the index built anew"), 50))
	RETURN .T.

	*******************************************************

PROCEDURE LOCK_TABLE		&& Support Routine

	IF OK .AND. .NOT. FLOCK()
		DO PAUSE WITH "The table is in use by another user: it cannot be locked for the import"
		OK = .F.
	ENDIF

	*******************************************************

PROCEDURE USE_ALONE		&& Support Routine
PARAMETER USE_FILE

	ALONE = .F.
	BEGIN SEQUENCE WITH {|E| BREAK(E)}	&&	Another program has it open: not alone
		USE &USE_FILE EXCLUSIVE
		ALONE = .T.
	END SEQUENCE

	*******************************************************

PROCEDURE USE_SHARED		&& Support Routine
PARAMETER USE_FILE

	USE_TRY = 0
	DO WHILE M->USE_TRY < 50	&&	Another program may have it alone for a moment
		USE_TRY = M->USE_TRY + 1
		USE_BUSY = .F.
		BEGIN SEQUENCE WITH {|E| BREAK(E)}
			USE &USE_FILE SHARED
		RECOVER USING USE_ERR
			USE_BUSY = M->USE_ERR:OSCODE == 32
		END SEQUENCE
		IF .NOT. M->USE_BUSY
			EXIT
		ENDIF
		HB_IDLESLEEP(0.1)
	ENDDO
	IF .NOT. USED()
		USE &USE_FILE SHARED	&&	Still not open: its own error says why
	ENDIF

	*******************************************************

PROCEDURE APPEND_NEW		&& Support Routine

	APPEND BLANK
	ADDED = .NOT. NETERR()	&&	Another user has the table locked

	*******************************************************

PROCEDURE STOP_WITH		&& Support Routine
PARAMETER STOP_TEXT

	DO PAUSE WITH M->STOP_TEXT
	ERRORLEVEL(1)
	QUIT

	*******************************************************

PROCEDURE SPARE		&& SPARE 
*
*
*

	*******************************************************


*		End of Talvenor program  VISITS.PRG source code
