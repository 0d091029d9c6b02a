
*	Talvenor (c) 2026 Talvenor developers Version 1.0	 Brennholt Software Corp  (no telephone line)
*	(no postal address)
*	PLAIN VANILLA DBASE III PLUS VERSION 1.1
*	VERSION AVAILABLE FOR CLIPPER(R) 

*	Program Name :		JOURNAL.PRG
*	Author       :____________________________________
*	Date         :____________________________________
*	CopyRight (C):____________________________________
*	Project      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Co-Pilot     :		Morven A. Tisk


	*******************************************************

SET PROCEDURE TO JOURNAL

	SET DELETED  ON
	SET SAFETY   OFF
	SET EXACT    OFF
	SET TALK     OFF
	SET BELL     OFF
	SET EXCLUSIVE ON
	SET CENTURY  ON
	
*	Declare Program Variables at top Level for Global Visibility

	OK = .T.		&&	Global Confirm Variable
	MAIN_SEL = " "		&&	Global Menu Variable
	JOUR_AFLAG = .F.	&&	Add Flag
	JOUR_DFLAG = .F.	&&	Delete Flag

	JOURNAL_1 = SPACE(0)	&&	Variable for Field 1  SUMMARY
	JOURNAL_2 = 000000.	&&	Variable for Field 2  ENTRYNO
	JOURNAL_3 = SPACE(0)	&&	Variable for Field 3  DETAIL
	JOURNAL_4 = SPACE(0)	&&	Variable for Field 4  HISTORY

*	Programmer area SELECT
	SELECT 1
	DO JOUR_FILE		&&	Open dbf and indexes
	DO JOUR_MAIN		&&	Program Main Body
	SELECT JOURNAL
	DO JOUR_PACK		&&	Check for Deleted Records
	USE			&&	Close the Database File
	CLOSE PROCEDURE		&&	Logical End of Module.



	*******************************************************

PROCEDURE JOUR_MAIN		&&	 Main Body
	
	CLEAR
	DO JOUR_SCRN		&&	Display to Screen
	JOUR_DONE = .F.		&&	Local Flag variable
	DO WHILE .NOT. JOUR_DONE
		DO JOUR_VIN	&&	Swap Var IN from dbf
		DO JOUR_GET	&&	See Next Line
		CLEAR GETS	&&	Display data inverse on screen

		MENU_OPTION = "| Quit | Add | Edit | Delete | Seek | Top "
		MENU_OPTION = MENU_OPTION + "| Next | Back | Last | Util | "
		MENU_SEL = "QAEDSTNBLU"

		DO MENU_BAR WITH MENU_OPTION , MENU_SEL

		DO CASE

			CASE MENU_SEL = "Q"
				JOUR_DONE = .T.
				LOOP

			CASE MENU_SEL = "A"
				DO JOUR_ADD

			CASE MENU_SEL = "E"
				DO JOUR_EDIT

			CASE MENU_SEL = "D"
				DO JOUR_DEL

			CASE MENU_SEL = "T"
				DO TOP

			CASE MENU_SEL = "N"
				DO NEXT

			CASE MENU_SEL = "B"
				DO BACK

			CASE MENU_SEL = "L"
				DO LAST

			CASE MENU_SEL = "S"
				DO JOUR_SEEK

			CASE MENU_SEL = "U"
				DO JOUR_UTIL

		ENDCASE
	ENDDO
	

	*******************************************************

PROCEDURE JOUR_FILE		&& check files exist

	IF .NOT. FILE ("JOURNAL.DBF")
		DO PAUSE WITH "Warning The DBF File is MISSING "
		DO CONFIRM WITH "Create New Database Shell " 
		IF OK
			DO JOUR_CREA
		ELSE
			DO PAUSE WITH "Press Return to Quit"
			QUIT
		ENDIF
	ENDIF
	
	IF .NOT. FILE ("JOURNAL.DBT")
		DO PAUSE WITH "Warning MEMO File is MISSING "
		DO PAUSE WITH "Press Return to Quit"
		QUIT
	ENDIF
	
	USE JOURNAL.DBF
	IF .NOT. FILE ("JOURNAL.NDX")
		DO JOUR_NDX
	ENDIF
	
	SET INDEX TO JOURNAL.NDX
	

	*******************************************************

PROCEDURE JOUR_CREA		&& create dbf

	IF .NOT. FILE ("TALVENOR.DBF")
*		TALVENOR.DBF  template is  NOTHING  Special
*		It is and Structure EXTENDED : used by dbase
*		to build a new dBase iii Structure per your needs
		DO PAUSE WITH "TALVENOR.DBF TEMPLATE NOT AVAILABLE"
		QUIT
	ENDIF
	
	USE TALVENOR
	ZAP
	APPEND BLANK
	REPLACE FIELD_NAME WITH "SUMMARY"
	REPLACE FIELD_TYPE WITH "M"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "ENTRYNO"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 6
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "DETAIL"
	REPLACE FIELD_TYPE WITH "M"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "HISTORY"
	REPLACE FIELD_TYPE WITH "M"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	CREATE JOURNAL.DBF FROM TALVENOR.DBF
	ZAP
	USE

	*******************************************************

PROCEDURE JOUR_NDX		&& Re-Index routine

	@ 24,00 CLEAR
	@ 24,35 SAY "RE-INDEXING"
	INDEX ON JOURNAL->ENTRYNO TO JOURNAL.NDX
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE JOUR_PACK		&& Pack if Required

	IF JOUR_DFLAG		&& Delete Flag
		@ 23,00 CLEAR
		@ 24,30 SAY "Packing Deleted Records"
		PACK
		@ 23,00 CLEAR
	ENDIF

	*******************************************************

PROCEDURE JOUR_SCRN		&& Screen Shell

	CLEAR
	@ 01,00 TO 22,79 DOUBLE
	@ 00,05 SAY "<** JOURNAL **>"
	@  2, 1 SAY "SUMMARY     :"
	@  3, 1 SAY "ENTRYNO     :"
	@  4, 1 SAY "DETAIL      :"
	@  5, 1 SAY "HISTORY     :"

	*******************************************************

PROCEDURE JOUR_ADD		&& Add New Record

	DO JOUR_BLNK
	JOUR_AFLAG = .T.	&&	Memo Fields wait for Edit
	DO JOUR_GET
	READ
	JOUR_AFLAG = .F.
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save New Record "
	IF OK
		APPEND BLANK
*		Request Locking on this Record
		IF .NOT. LOCK()
			DO PAUSE WITH "Appended Record is Locked"
		ELSE
			DO JOUR_VOUT
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE JOUR_EDIT		&& Edit Record

	IF EOF() .OR. DELETED()
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	DO JOUR_VIN
	DO JOUR_GET
	READ
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save Changes "
	IF OK
		DO JOUR_VOUT
	ENDIF

	*******************************************************

PROCEDURE JOUR_DEL		&& Delete Record


	IF EOF() .OR. DELETED()
		DO PAUSE WITH "No Record to Delete"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	OK = .F.		&&	Delete only on a typed Y
	DO CONFIRM WITH "CONFIRM TO DELETE RECORD "
	IF OK
		DELETE
		JOUR_DFLAG = .T.	&&	Delete Flag
		DO BACK
	ENDIF

	*******************************************************

PROCEDURE JOUR_SEEK		&& Index Find Routine
	DO JOUR_BLNK
	DO JOUR_GET		&&See Next Line
	CLEAR GETS		&&Display Blank Fields
	@  3,15 GET JOURNAL_2	PICTURE "@B999999."	&&Get Key Field
	READ
	ORG_RECORD = RECNO()
	SEEK JOURNAL_2
	IF .NOT. FOUND()
		DO PAUSE WITH "Exact Match NOT Found"
		GOTO ORG_RECORD
	ENDIF
	DO JOUR_SCRN		&&	The form again, without the key's wider field
	

	*******************************************************

PROCEDURE JOUR_UTIL		&& Utility routines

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
			DO JOUR_SCRN

		CASE MENU_SEL = "I"

			DO EXTN_NAME WITH UT_NAME
			DO CONFIRM WITH "CONFIRM TO APPEND FROM " + UT_NAME
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".TXT")
					APPEND FROM &UT_NAME DELIMITED
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF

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
			IF OK
				IF FILE(TRIM(UT_NAME)) .OR. FILE(TRIM(UT_NAME) + ".TXT")
					APPEND FROM &UT_NAME SDF
				ELSE
					DO PAUSE WITH "FILE " + TRIM(UT_NAME) + " NOT FOUND"
				ENDIF
			ENDIF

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
					?? TRIM("ENTRYNO     ")
				?? CHR(13) + CHR(10)	&&	The line's end, before the file's
				SET ALTERNATE OFF
				CLOSE ALTERNATE
				SET CONSOLE ON
				GO TOP
			ENDIF

		CASE MENU_SEL = "R"
			DO REPORTS WITH "JOURNAL.FRM"	&& Report.Frm
			GO TOP

		CASE MENU_SEL = "L"
			DO LABELS  WITH "JOURNAL.LBL"	&& Label.Lbl
			GO TOP

	ENDCASE
	MENU_SEL = " "
	RETURN


	*******************************************************

PROCEDURE JOUR_GET		&& Keyboard to Variables

	IF .NOT. JOUR_AFLAG
	@  2,15 GET JOURNAL->SUMMARY
	ENDIF
	@  3,15 GET JOURNAL_2	PICTURE "@B999999."
	IF .NOT. JOUR_AFLAG
	@  4,15 GET JOURNAL->DETAIL
	ENDIF
	IF .NOT. JOUR_AFLAG
	@  5,15 GET JOURNAL->HISTORY
	ENDIF

	*******************************************************

PROCEDURE JOUR_SAY		&& Variables to Screen

*	@  2,15 SAY JOURNAL->SUMMARY
	@  3,15 SAY JOURNAL_2	PICTURE "@B999999."
*	@  4,15 SAY JOURNAL->DETAIL
*	@  5,15 SAY JOURNAL->HISTORY

	*******************************************************

PROCEDURE JOUR_BLNK		&& Blanks to Variables

*	JOURNAL_1     			&& Memo Field are NOT Assigned
	JOURNAL_2    =   0.		&& Numeric Field
*	JOURNAL_3     			&& Memo Field are NOT Assigned
*	JOURNAL_4     			&& Memo Field are NOT Assigned

	*******************************************************

PROCEDURE JOUR_VIN		&& Variables IN from dbf
*				Memo Fields are Not effected

	JOURNAL_2    =   JOURNAL->ENTRYNO

	*******************************************************

PROCEDURE JOUR_VOUT		&& Variables OUT to dbf
*				Memo Fields are Not effected

	REPLACE JOURNAL->ENTRYNO     WITH JOURNAL_2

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

PROCEDURE SPARE		&& SPARE 
*
*
*

	*******************************************************


*		End of Talvenor program  JOURNAL.PRG source code
