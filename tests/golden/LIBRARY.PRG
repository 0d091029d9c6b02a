
*	Talvenor (c) 2026 Talvenor developers Version 1.0	 Brennholt Software Corp  (no telephone line)
*	(no postal address)
*	PLAIN VANILLA DBASE III PLUS VERSION 1.1
*	VERSION AVAILABLE FOR CLIPPER(R) 

*	Program Name :		LIBRARY.PRG
*	Author       :____________________________________
*	Date         :____________________________________
*	CopyRight (C):____________________________________
*	Project      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Comment      :____________________________________
*	Co-Pilot     :		Morven A. Tisk


	*******************************************************

SET PROCEDURE TO LIBRARY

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
	LIBR_AFLAG = .F.	&&	Add Flag
	LIBR_DFLAG = .F.	&&	Delete Flag

	LIBRARY_1 = SPACE(0)	&&	Variable for Field 1  TITLE
	LIBRARY_2 = SPACE(0)	&&	Variable for Field 2  AUTHOR
	LIBRARY_3 = 00000.00	&&	Variable for Field 3  PRICE
	LIBRARY_4 = DATE()	&&	Variable for Field 4  ACQUIRED
	LIBRARY_5 = .T.  	&&	Variable for Field 5  ONLOAN
	LIBRARY_6 = SPACE(0)	&&	Variable for Field 6  SYNOPSIS

*	Programmer area SELECT
	SELECT 1
	DO LIBR_FILE		&&	Open dbf and indexes
	DO LIBR_MAIN		&&	Program Main Body
	SELECT LIBRARY
	DO LIBR_PACK		&&	Check for Deleted Records
	USE			&&	Close the Database File
	CLOSE PROCEDURE		&&	Logical End of Module.



	*******************************************************

PROCEDURE LIBR_MAIN		&&	 Main Body
	
	CLEAR
	DO LIBR_SCRN		&&	Display to Screen
	LIBR_DONE = .F.		&&	Local Flag variable
	DO WHILE .NOT. LIBR_DONE
		DO LIBR_VIN	&&	Swap Var IN from dbf
		DO LIBR_GET	&&	See Next Line
		CLEAR GETS	&&	Display data inverse on screen

		MENU_OPTION = "| Quit | Add | Edit | Delete | Seek | Top "
		MENU_OPTION = MENU_OPTION + "| Next | Back | Last | Util | "
		MENU_SEL = "QAEDSTNBLU"

		DO MENU_BAR WITH MENU_OPTION , MENU_SEL

		DO CASE

			CASE MENU_SEL = "Q"
				LIBR_DONE = .T.
				LOOP

			CASE MENU_SEL = "A"
				DO LIBR_ADD

			CASE MENU_SEL = "E"
				DO LIBR_EDIT

			CASE MENU_SEL = "D"
				DO LIBR_DEL

			CASE MENU_SEL = "T"
				DO TOP

			CASE MENU_SEL = "N"
				DO NEXT

			CASE MENU_SEL = "B"
				DO BACK

			CASE MENU_SEL = "L"
				DO LAST

			CASE MENU_SEL = "S"
				DO LIBR_SEEK

			CASE MENU_SEL = "U"
				DO LIBR_UTIL

		ENDCASE
	ENDDO
	

	*******************************************************

PROCEDURE LIBR_FILE		&& check files exist

	IF .NOT. FILE ("LIBRARY.DBF")
		DO PAUSE WITH "Warning The DBF File is MISSING "
		DO CONFIRM WITH "Create New Database Shell " 
		IF OK
			DO LIBR_CREA
		ELSE
			DO PAUSE WITH "Press Return to Quit"
			QUIT
		ENDIF
	ENDIF
	
	IF .NOT. FILE ("LIBRARY.DBT")
		DO PAUSE WITH "Warning MEMO File is MISSING "
		DO PAUSE WITH "Press Return to Quit"
		QUIT
	ENDIF
	
	USE LIBRARY.DBF
	IF .NOT. FILE ("LIBRARY.NDX")
		DO LIBR_NDX
	ENDIF
	
	SET INDEX TO LIBRARY.NDX
	

	*******************************************************

PROCEDURE LIBR_CREA		&& create dbf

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
	REPLACE FIELD_NAME WITH "TITLE"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 40
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "AUTHOR"
	REPLACE FIELD_TYPE WITH "C"
	REPLACE FIELD_LEN  WITH 25
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "PRICE"
	REPLACE FIELD_TYPE WITH "N"
	REPLACE FIELD_LEN  WITH 7
	REPLACE FIELD_DEC  WITH 2
	APPEND BLANK
	REPLACE FIELD_NAME WITH "ACQUIRED"
	REPLACE FIELD_TYPE WITH "D"
	REPLACE FIELD_LEN  WITH 8
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "ONLOAN"
	REPLACE FIELD_TYPE WITH "L"
	REPLACE FIELD_LEN  WITH 1
	REPLACE FIELD_DEC  WITH 0
	APPEND BLANK
	REPLACE FIELD_NAME WITH "SYNOPSIS"
	REPLACE FIELD_TYPE WITH "M"
	REPLACE FIELD_LEN  WITH 10
	REPLACE FIELD_DEC  WITH 0
	CREATE LIBRARY.DBF FROM TALVENOR.DBF
	ZAP
	USE

	*******************************************************

PROCEDURE LIBR_NDX		&& Re-Index routine

	@ 24,00 CLEAR
	@ 24,35 SAY "RE-INDEXING"
	INDEX ON LIBRARY->AUTHOR TO LIBRARY.NDX
	@ 24,00 CLEAR

	*******************************************************

PROCEDURE LIBR_PACK		&& Pack if Required

	IF LIBR_DFLAG		&& Delete Flag
		@ 23,00 CLEAR
		@ 24,30 SAY "Packing Deleted Records"
		PACK
		@ 23,00 CLEAR
	ENDIF

	*******************************************************

PROCEDURE LIBR_SCRN		&& Screen Shell

	CLEAR
	@ 01,00 TO 22,79 DOUBLE
	@ 00,05 SAY "<** LIBRARY **>"
	@  2, 1 SAY "TITLE       :"
	@  3, 1 SAY "AUTHOR      :"
	@  4, 1 SAY "PRICE       :"
	@  5, 1 SAY "ACQUIRED    :"
	@  6, 1 SAY "ONLOAN      :"
	@  7, 1 SAY "SYNOPSIS    :"

	*******************************************************

PROCEDURE LIBR_ADD		&& Add New Record

	DO LIBR_BLNK
	LIBR_AFLAG = .T.	&&	Memo Fields wait for Edit
	DO LIBR_GET
	READ
	LIBR_AFLAG = .F.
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
			DO LIBR_VOUT
		ENDIF
	ENDIF

	*******************************************************

PROCEDURE LIBR_EDIT		&& Edit Record

	IF EOF() .OR. DELETED()
		DO PAUSE WITH "No Record to Edit"
		RETURN
	ENDIF

*	Request Locking on this Record
	IF .NOT. LOCK()
		DO PAUSE WITH "Record is Locked by Other User"
		RETURN
	ENDIF

	DO LIBR_VIN
	DO LIBR_GET
	READ
	IF READKEY() = 12 .OR. READKEY() = 268	&&	Esc: the form left, nothing saved
		DO PAUSE WITH "Nothing was saved"
		RETURN
	ENDIF
	DO CONFIRM WITH "Confirm to Save Changes "
	IF OK
		DO LIBR_VOUT
	ENDIF

	*******************************************************

PROCEDURE LIBR_DEL		&& Delete Record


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
		LIBR_DFLAG = .T.	&&	Delete Flag
		DO BACK
	ENDIF

	*******************************************************

PROCEDURE LIBR_SEEK		&& Index Find Routine
	DO LIBR_BLNK
	DO LIBR_GET		&&See Next Line
	CLEAR GETS		&&Display Blank Fields
	@  3,15 GET LIBRARY_2	&&Get Key Field
	READ
	ORG_RECORD = RECNO()
	SEEK LIBRARY_2
	IF .NOT. FOUND()
		DO PAUSE WITH "Exact Match NOT Found"
		GOTO ORG_RECORD
	ENDIF
	DO LIBR_SCRN		&&	The form again, without the key's wider field
	

	*******************************************************

PROCEDURE LIBR_UTIL		&& Utility routines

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
			DO LIBR_SCRN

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
					?? TRIM("TITLE       ") + ","
					?? TRIM("AUTHOR      ") + ","
					?? TRIM("PRICE       ") + ","
					?? TRIM("ACQUIRED    ") + ","
					?? TRIM("ONLOAN      ")
				?? CHR(13) + CHR(10)	&&	The line's end, before the file's
				SET ALTERNATE OFF
				CLOSE ALTERNATE
				SET CONSOLE ON
				GO TOP
			ENDIF

		CASE MENU_SEL = "R"
			DO REPORTS WITH "LIBRARY.FRM"	&& Report.Frm
			GO TOP

		CASE MENU_SEL = "L"
			DO LABELS  WITH "LIBRARY.LBL"	&& Label.Lbl
			GO TOP

	ENDCASE
	MENU_SEL = " "
	RETURN


	*******************************************************

PROCEDURE LIBR_GET		&& Keyboard to Variables

	@  2,15 GET LIBRARY_1	PICTURE "@S20"
	@  3,15 GET LIBRARY_2	PICTURE "@S20"
	@  4,15 GET LIBRARY_3	PICTURE "@B9999.99"
	@  5,15 GET LIBRARY_4	PICTURE "@D"
	@  6,15 GET LIBRARY_5	PICTURE "@Y"
	IF .NOT. LIBR_AFLAG
	@  7,15 GET LIBRARY->SYNOPSIS
	ENDIF

	*******************************************************

PROCEDURE LIBR_SAY		&& Variables to Screen

	@  2,15 SAY LIBRARY_1	PICTURE "@S20"
	@  3,15 SAY LIBRARY_2	PICTURE "@S20"
	@  4,15 SAY LIBRARY_3	PICTURE "@B9999.99"
	@  5,15 SAY LIBRARY_4	PICTURE "@D"
	@  6,15 SAY LIBRARY_5	PICTURE "@Y"
*	@  7,15 SAY LIBRARY->SYNOPSIS

	*******************************************************

PROCEDURE LIBR_BLNK		&& Blanks to Variables

	LIBRARY_1    =   SPACE(40)	&& Character Field
	LIBRARY_2    =   SPACE(25)	&& Character Field
	LIBRARY_3    =   0.00		&& Numeric Field
	LIBRARY_4    =   DATE()		&& Date Field
	LIBRARY_5    =   .T.		&& Logical Field
*	LIBRARY_6     			&& Memo Field are NOT Assigned

	*******************************************************

PROCEDURE LIBR_VIN		&& Variables IN from dbf
*				Memo Fields are Not effected

	LIBRARY_1    =   LIBRARY->TITLE
	LIBRARY_2    =   LIBRARY->AUTHOR
	LIBRARY_3    =   LIBRARY->PRICE
	LIBRARY_4    =   LIBRARY->ACQUIRED
	LIBRARY_5    =   LIBRARY->ONLOAN

	*******************************************************

PROCEDURE LIBR_VOUT		&& Variables OUT to dbf
*				Memo Fields are Not effected

	REPLACE LIBRARY->TITLE       WITH LIBRARY_1
	REPLACE LIBRARY->AUTHOR      WITH LIBRARY_2
	REPLACE LIBRARY->PRICE       WITH LIBRARY_3
	REPLACE LIBRARY->ACQUIRED    WITH LIBRARY_4
	REPLACE LIBRARY->ONLOAN      WITH LIBRARY_5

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


*		End of Talvenor program  LIBRARY.PRG source code
