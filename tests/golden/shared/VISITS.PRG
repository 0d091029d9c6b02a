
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

SET PROCEDURE TO VISITS

	SET DELETED  ON
	SET SAFETY   OFF
	SET EXACT    OFF
	SET TALK     OFF
	SET BELL     OFF
	SET EXCLUSIVE OFF
	SET CENTURY  ON
	
*	Declare Program Variables at top Level for Global Visibility

	OK = .T.		&&	Global Confirm Variable
	MAIN_SEL = " "		&&	Global Menu Variable
	VISI_AFLAG = .F.	&&	Add Flag
	VISI_DFLAG = .F.	&&	Delete Flag
	ALONE = .F.		&&	The table had alone
	ADDED = .F.		&&	A record appended

	VISITS_1 = SPACE(0)	&&	Variable for Field 1  VISITOR
	VISITS_2 = DATE()	&&	Variable for Field 2  ARRIVED
	VISITS_3 = 0000.	&&	Variable for Field 3  ROOM
	VISITS_4 = SPACE(0)	&&	Variable for Field 4  NOTES

*	Programmer area SELECT
	SELECT 1
	DO VISI_FILE		&&	Open dbf and indexes
	DO VISI_MAIN		&&	Program Main Body
	SELECT VISITS
	DO VISI_PACK		&&	Check for Deleted Records
	USE			&&	Close the Database File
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
		DO VISI_VIN	&&	Swap Var IN from dbf
		DO VISI_GET	&&	See Next Line
		CLEAR GETS	&&	Display data inverse on screen

		MENU_OPTION = "| Quit | Add | Edit | Delete | Seek | Top "
		MENU_OPTION = MENU_OPTION + "| Next | Back | Last | Util | "
		MENU_SEL = "QAEDSTNBLU"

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
				DO LAST

			CASE MENU_SEL = "S"
				DO VISI_SEEK

			CASE MENU_SEL = "U"
				DO VISI_UTIL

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
	
	IF .NOT. FILE ("VISITS.DBT")
		DO PAUSE WITH "Warning MEMO File is MISSING "
		DO PAUSE WITH "Press Return to Quit"
		QUIT
	ENDIF
	
	DO USE_ALONE WITH "VISITS.DBF"	&&	Alone, the index may be built
	IF .NOT. M->ALONE
		DO USE_SHARED WITH "VISITS.DBF"
	ENDIF
	IF .NOT. FILE ("VISITS.NDX")
		IF .NOT. M->ALONE	&&	Only with the table alone
			DO STOP_WITH WITH "VISITS.NDX cannot be built now: another user has the table open"
		ENDIF
		DO VISI_NDX
	ENDIF
	
	SET INDEX TO VISITS.NDX
	IF M->ALONE		&&	Then shared with the other users
		DO USE_SHARED WITH "VISITS.DBF"
		SET INDEX TO VISITS.NDX
	ENDIF
	

	*******************************************************

PROCEDURE VISI_CREA		&& create dbf

	IF .NOT. FILE ("TALVENOR.DBF")
*		TALVENOR.DBF  template is  NOTHING  Special
*		It is and Structure EXTENDED : used by dbase
*		to build a new dBase iii Structure per your needs
		DO PAUSE WITH "TALVENOR.DBF TEMPLATE NOT AVAILABLE"
		QUIT
	ENDIF
	
	SET EXCLUSIVE ON	&&	The template and the new table, alone
	USE TALVENOR
	ZAP
	APPEND BLANK
	REPLACE FIELD_NAME WITH "VISITOR"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 20
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "ARRIVED"
	REPLACE FIELD_TYPE WITH "D"
	REPLACE FIELD_LEN  WITH 8
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "ROOM"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 4
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "NOTES"
	REPLACE FIELD_TYPE WITH "M"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	CREATE VISITS.DBF FROM TALVENOR.DBF
	ZAP
	USE
	SET EXCLUSIVE OFF

	*******************************************************

PROCEDURE VISI_NDX		&& Re-Index routine

	@ 24,00 CLEAR
	@ 24,35 SAY "RE-INDEXING"
	INDEX ON VISITS->VISITOR TO VISITS.NDX
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE VISI_PACK		&& Pack if Required

	DO USE_ALONE WITH "VISITS.DBF"	&&	Only with the table alone
	IF M->ALONE
		IF VISI_DFLAG		&& Delete Flag
			@ 23,00 CLEAR
			@ 24,30 SAY "Packing Deleted Records"
			SET INDEX TO VISITS.NDX
			PACK
			@ 23,00 CLEAR
		ENDIF
	ELSE
		IF VISI_DFLAG
			DO PAUSE WITH "Another user has the table open: the deleted records stay for a later pack"
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE VISI_SCRN		&& Screen Shell

	CLEAR
	@ 01,00 TO 22,79 DOUBLE
	@ 00,05 SAY "<** VISITS **>"
	@  2, 1 SAY "VISITOR     :"
	@  3, 1 SAY "ARRIVED     :"
	@  4, 1 SAY "ROOM        :"
	@  5, 1 SAY "NOTES       :"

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
			DO VISI_VOUT
			UNLOCK
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE VISI_EDIT		&& Edit Record

	IF EOF() .OR. DELETED()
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
	ENDIF
	UNLOCK			&&	The record free for the other users

	*******************************************************

PROCEDURE VISI_DEL		&& Delete Record


	IF EOF() .OR. DELETED()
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
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".TXT")
					APPEND FROM &UT_NAME DELIMITED
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF
			UNLOCK

		CASE MENU_SEL = "E"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO EXPORT TO " + UT_NAME
			IF OK
				COPY TO &UT_NAME DELIMITED
				GO TOP
			ENDIF

		CASE MENU_SEL = "S"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF APPEND FROM " + UT_NAME
			DO LOCK_TABLE
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".TXT")
					APPEND FROM &UT_NAME SDF
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF
			UNLOCK

		CASE MENU_SEL = "O"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM SDF EXPORT TO " + UT_NAME
			IF OK
				COPY TO &UT_NAME SDF
				GO TOP
			ENDIF

		CASE MENU_SEL = "W"

			UT_NAME = SPACE(8)
			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM WORD EXPORT TO " + UT_NAME
			IF OK
				UT_NAME = TRIM(UT_NAME) + IIF(LOWER(TRIM(UT_NAME)) == TRIM(UT_NAME), ".txt", ".TXT")
				COPY TO &UT_NAME DELIMITED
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
				GO TOP
			ENDIF

		CASE MENU_SEL = "R"
			DO REPORTS WITH "VISITS.FRM"	&& Report.Frm
			GO TOP

		CASE MENU_SEL = "L"
			DO LABELS  WITH "VISITS.LBL"	&& Label.Lbl
			GO TOP

	ENDCASE
	MENU_SEL = " "
	RETURN


	*******************************************************

PROCEDURE VISI_GET		&& Keyboard to Variables

	@  2,15 GET VISITS_1	PICTURE "@S20"
	@  3,15 GET VISITS_2	PICTURE "@D"
	@  4,15 GET VISITS_3	PICTURE "@B9999."
	IF .NOT. VISI_AFLAG
	@  5,15 GET VISITS->NOTES
	ENDIF

	*******************************************************

PROCEDURE VISI_SAY		&& Variables to Screen

	@  2,15 SAY VISITS_1	PICTURE "@S20"
	@  3,15 SAY VISITS_2	PICTURE "@D"
	@  4,15 SAY VISITS_3	PICTURE "@B9999."
*	@  5,15 SAY VISITS->NOTES

	*******************************************************

PROCEDURE VISI_BLNK		&& Blanks to Variables

	VISITS_1     =   SPACE(20)	&& Character Field
	VISITS_2     =   DATE()		&& Date Field
	VISITS_3     =   0.		&& Numeric Field
*	VISITS_4      			&& Memo Field are NOT Assigned

	*******************************************************

PROCEDURE VISI_VIN		&& Variables IN from dbf
*				Memo Fields are Not effected

	VISITS_1     =   VISITS->VISITOR
	VISITS_2     =   VISITS->ARRIVED
	VISITS_3     =   VISITS->ROOM

	*******************************************************

PROCEDURE VISI_VOUT		&& Variables OUT to dbf
*				Memo Fields are Not effected

	REPLACE VISITS->VISITOR     WITH VISITS_1
	REPLACE VISITS->ARRIVED     WITH VISITS_2
	REPLACE VISITS->ROOM        WITH VISITS_3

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

PROCEDURE LAST		&& Last Record in File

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
			! &M_COMMAND
		DO PAUSE WITH "Press Return to Continue "
		ENDIF
	ENDDO

	*******************************************************

PROCEDURE REPORTS		&& Report Module
PARAMETER REPORT_FRM

	IF .NOT. FILE (REPORT_FRM)
		DO PAUSE WITH "REPORT FILE " + REPORT_FRM + " NOT FOUND"
	ELSE
		SET CONSOLE OFF
		REPORT FORM &REPORT_FRM TO PRINT
		SET CONSOLE ON
	ENDIF

	*******************************************************

PROCEDURE LABELS		&& Labels Module
PARAMETER LABEL_LBL

	IF .NOT. FILE (LABEL_LBL)
		DO PAUSE WITH "LABEL FILE " + LABEL_LBL + " NOT FOUND"
	ELSE
		SET CONSOLE OFF
		LABEL FORM &LABEL_LBL SAMPLE TO PRINT
		SET CONSOLE ON
	ENDIF

	*******************************************************

PROCEDURE EXTN_NAME		&& External Name
PARAMETER UT_NAME

	@ 24,00 CLEAR
	@ 24,30 SAY "FILE NAME => " GET UT_NAME	PICTURE "!!!!!!!!!!!!"
	READ
	IF "" = TRIM(UT_NAME)
		UT_NAME = "NONAME"
	ENDIF


	*******************************************************

PROCEDURE LOCK_TABLE		&& Support Routine

	IF OK .AND. .NOT. FLOCK()
		DO PAUSE WITH "The table is in use by another user: it cannot be locked for the import"
		OK = .F.
	ENDIF

	*******************************************************

PROCEDURE USE_ALONE		&& Support Routine
PARAMETER USE_FILE

	ALONE = .T.
*	An error: another program has it open
	ON ERROR ALONE = .F.
	USE &USE_FILE EXCLUSIVE
	ON ERROR

	*******************************************************

PROCEDURE USE_SHARED		&& Support Routine
PARAMETER USE_FILE

	USE &USE_FILE

	*******************************************************

PROCEDURE APPEND_NEW		&& Support Routine

	ADDED = .T.
*	An error: another user has the table locked
	ON ERROR ADDED = .F.
	APPEND BLANK
	ON ERROR

	*******************************************************

PROCEDURE STOP_WITH		&& Support Routine
PARAMETER STOP_TEXT

	DO PAUSE WITH M->STOP_TEXT
	QUIT

	*******************************************************

PROCEDURE SPARE		&& SPARE 
*
*
*

	*******************************************************


*		End of Talvenor program  VISITS.PRG source code
